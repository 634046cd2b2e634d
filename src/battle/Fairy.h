#pragma once
// The fairy that flies across the view now and then. The battle mode takes it from the pool and
// hangs it on a camera; it then flies a 20-second arc from left to right and leaves. Touched, it
// offers a small reward for watching an advert; while the automatic-fairy booster runs it pays
// its reward as soon as it appears, without flying.
#include "battle/CBehaviour.h"
#include "battle/FairyRewardSink.h"
#include "engine/util/Decimal.h"

namespace gs {

class Fairy : public CBehaviour {
  public:
    static constexpr float kFlightSpeed = 0.05f;  // share of the flight per second
    static constexpr float kRewardChance = 0.2f;
    static constexpr int kRewardQuantity = 3;

    float alpha = 0;  // progress of the flight, 0..1
    ViewADReward type = ViewADReward::VAR_GOLD;
    Decimal qnty = 0;

    // Picks the reward: a gem one time in five, else an experience or speed booster (each only
    // while that booster is not running), else gold.
    void MakeReward();
    // The player touched the fairy.
    void OnPress();

    // Where the fairy is, relative to its camera, at a point of its flight.
    static Vec3 FlightPosition(float progress);

  protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace gs
