/*
 * Ties the boss's size to its life and runs its mending and stamp in StepAppeared, outside the
 * attack step, so they go on while it is idle.
 */
#include "battle/CUnitBoss2.h"

#include "engine/resources/Resources.h"

namespace gs {
namespace {

constexpr std::string_view kGolemPath = "Prefabs/Monster/D_golem_rock";
constexpr std::string_view kStampPath = "Prefabs/Eft/eftPrefab_stump";

}  // namespace

void CUnitBoss2::LoadTemplates() { golemRes = Resources::Load(kGolemPath); }

void CUnitBoss2::Update_Attack() {
    FaceTheFight();
    LeaveFightBeyond(kNoticeGap);
}

void CUnitBoss2::StepAppeared(float dt) {
    // Full life gives 1.5 * 1 + 0.5 = 2, half life 1.25, and the size never falls below 0.5 as
    // life nears 0.
    scale = kScalePerLife * hpRate + kLeastScale;
    SetDirection(static_cast<int>(direction));
    noDamageTime += dt;
    if (noDamageTime >= kMendAfter) {
        // Scaled by dt, so a maxHP of 1000 mends 2.5 per second at any frame rate.
        RecoverLife(Decimal::SaturatingMul(Decimal::SaturatingMul(maxHP, kMendPerSecond),
                                           Decimal::FromFloat(dt)));
    }
    if (Elapsed(stampTime, kStampPeriod, dt)) Stamp();
}

void CUnitBoss2::Stamp() {
    if (!AnyPlayerObject()) return;
    PlayEffect(kStampPath, Owner().Position());
    StrikeUnitsOnMyFloor();
}

// A hit on a golem that is already dying is ignored and breaks nothing off.
void CUnitBoss2::SetDamage(const CDamageData& packet) {
    // Read before the hit is applied, so the killing blow still summons a golem.
    const bool alive = curHP > Decimal::Zero && !IsDead();
    CUnitBoss::SetDamage(packet);
    if (!alive) return;
    noDamageTime = 0;
    Summon(golemRes);
}

}  // namespace gs
