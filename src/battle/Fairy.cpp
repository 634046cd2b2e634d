/*
 * Runs the fairy from appearing to paying out: enabling it resets the flight, then either rewards
 * at once and switches it off, or leaves the per-frame update to move it until the flight ends. A
 * touch switches it off first and then offers the reward.
 */
#include "battle/Fairy.h"

#include <cmath>
#include <numbers>

#include "battle/BattleContext.h"
#include "core/CCommon.h"
#include "engine/time/FrameTime.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"

namespace gs {

void Fairy::OnEnable() {
    alpha = 0;
    if (CCommon::boostFairyTime <= 0) return;
    MakeReward();
    FairyRewardSink::Current().GrantAutoADReward(type, qnty);
    Owner().SetActive(false);
}

void Fairy::Update() {
    alpha += Time().SmoothDeltaTime() * kFlightSpeed;
    if (alpha > 1) {
        alpha = 1;
        Owner().SetActive(false);
        return;
    }
    Owner().SetLocalPosition(FlightPosition(alpha));
}

Vec3 Fairy::FlightPosition(float progress) {
    const float dip = 4 * std::sin(std::numbers::pi_v<float> * progress);
    return {4 * progress - 2, 4 - dip, 1};
}

// A fairy already gone (touched twice in one frame, say) offers nothing more.
void Fairy::OnPress() {
    if (!Owner().ActiveInHierarchy()) return;
    Log::Write("Touch! Fairy");
    Owner().SetActive(false);
    MakeReward();
    FairyRewardSink::Current().OfferViewADReward(type, qnty);
}

void Fairy::MakeReward() {
    type = ViewADReward::VAR_GOLD;
    qnty = kRewardQuantity;
    Random& random = Battle().GameRandom();
    if (random.Value() < kRewardChance) {
        type = ViewADReward::VAR_GEM;
    } else if (random.Value() < kRewardChance) {
        if (CCommon::boostExpTime <= 0) type = ViewADReward::VAR_EXP;
    } else if (random.Value() < kRewardChance) {
        if (CCommon::boostSpeedTime <= 0) type = ViewADReward::VAR_SPEED;
    }
}

}  // namespace gs
