#include "core/CBoostManager.h"

#include "core/CCommon.h"
#include "engine/time/FrameTime.h"

namespace gs {
namespace {

// While the speed boost runs, game time passes faster than real time; the experience boost and
// the automatic fairy count at half rate then, so at the usual factor of 2 they follow real time.
float BoostedTimerStep(float dt) { return CCommon::boostSpeedTime > 0 ? dt * 0.5f : dt; }

}  // namespace

BoostRenewalTarget* BoostRenewalTarget::Current() { return current_; }

void BoostRenewalTarget::Install(BoostRenewalTarget& target) { current_ = &target; }

void BoostRenewalTarget::Uninstall(const BoostRenewalTarget& target) {
    if (current_ == &target) current_ = nullptr;
}

void CBoostManager::Update() {
    const float dt = Time().SmoothDeltaTime();
    RunExpBoost(dt);
    RunSpeedBoost(dt);
    RunAutoFairy(dt);
    RunSkillTimes(dt);
}

// A run-out booster is renewed only when buying it would succeed: the screen's action also
// credits an advert point, which a refused purchase must not hand out once a frame.
void CBoostManager::RunExpBoost(float dt) {
    if (CCommon::boostExpTime > 0) CCommon::boostExpTime -= BoostedTimerStep(dt);
    BoostRenewalTarget* screen = BoostRenewalTarget::Current();
    if (screen != nullptr && CCommon::CanBuyExpBoost()) screen->OnBuyExpBoosterBtn();
}

void CBoostManager::RunSpeedBoost(float dt) {
    if (CCommon::boostSpeedTime > 0) CCommon::boostSpeedTime -= dt;
    BoostRenewalTarget* screen = BoostRenewalTarget::Current();
    if (screen != nullptr && CCommon::CanBuyTimeBoost()) screen->OnBuyTimeBoosterBtn();
}

void CBoostManager::RunAutoFairy(float dt) {
    if (CCommon::boostFairyTime > 0) CCommon::boostFairyTime -= BoostedTimerStep(dt);
}

void CBoostManager::RunSkillTimes(float dt) {
    for (CPlayerHero& hero : CCommon::hero) {
        for (float& left : hero.skillActiveTime) left -= dt;
    }
}

}  // namespace gs
