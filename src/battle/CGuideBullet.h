#pragma once
// A homing projectile: the hero's thrown daggers and the first boss's feathers. It is set up like
// any bullet but not self-moving; every frame it turns its heading part of the way towards its
// target and flies along it at a fixed speed. It vanishes when the target is deactivated and,
// at the latest, 5 s after it was taken from the pool. A reused one starts from the heading it
// last had unless its thrower sets another.
#include "battle/CBullet.h"
#include "engine/scene/NameId.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class CGuideBullet : public CBullet {
  public:
    static inline const NameId kRetireTask{"Retire"};
    static constexpr double kLifeTime = 5.0;  // seconds from activation to retirement
    static constexpr float kTurnRate = 6;     // share of the turn per second
    static constexpr float kFlightSpeed = 8;  // world units per second

    float curAngle = 0;  // heading in degrees, counter-clockwise from the facing
    ObjectRef targetObj;

    void SetAngle(float angle) { curAngle = angle; }
    void SetTarget(GameObject* _target) { targetObj = _target; }

    // Turns angle a towards b by the share t (clamped to 0..1) along the shorter way round.
    static float LerpAngle(float a, float b, float t);
    // The counter-clockwise angle in [0, 360) that turns (facing, 0) onto (x, y).
    static float HeadingOf(float facing, float x, float y);

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    void Retire();
};

}  // namespace gs
