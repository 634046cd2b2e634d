/*
 * Each frame the fight code turns the lich, checks whether to leave the fight, and advances three
 * separate timers, so a summon, a drain and a death field can fall in the same frame. Drain and
 * field both end in the lich's counter-strike: the drain at once, the field through a delayed
 * task.
 */
#include "battle/CUnitBoss6.h"

#include "battle/CLifeDrain.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

namespace gs {
namespace {

constexpr std::string_view kUndeadPath = "Prefabs/Monster/D_skeleton_warrior";
constexpr std::string_view kDrainPath = "Prefabs/Eft/eftPrefab_lifeDrain";
constexpr std::string_view kDeathFieldPath = "Prefabs/Eft/eftPrefab_deathField";
const NameId kDeadZoneTask{"DeadZone_Kill"};

}  // namespace

void CUnitBoss6::LoadTemplates() { undeadRes = Resources::Load(kUndeadPath); }

void CUnitBoss6::Update_Attack() {
    FaceTheFight();
    LeaveFightBeyond(kNoticeGap);
    const float dt = FrameDelta();
    if (Elapsed(undeadTime, kUndeadPeriod, dt)) Summon(undeadRes);
    if (Elapsed(lifeDrainTime, kLifeDrainPeriod, dt)) DrainLife();
    if (Elapsed(deadZoneTime, kDeadZonePeriod, dt)) LayDeathField();
}

// Each drained unit takes the counter-strike; its orb carries exactly that damage back.
void CUnitBoss6::DrainLife() {
    for (CUnitBase* unit : UnitsOnMyFloor(kDrainsPerVolley)) {
        GameObject& drained = unit->Owner();
        GameObject* orb = PlayEffect(kDrainPath, drained.Position());
        // The strike has to come before GetLastDamage is read below, or the orb would carry an
        // earlier hit; it lands even when no orb was made.
        SetDamageToPlayer(drained);
        if (orb == nullptr) continue;
        if (auto* drain = orb->GetComponent<CLifeDrain>())
            drain->SetTarget(&Owner(), unit->GetLastDamage(), kDrainPivot);
    }
}

// A field still on its way when the lich dies or leaves lands nowhere.
void CUnitBoss6::LayDeathField() {
    const Vec3 at = Owner().Position();
    // Drawn at x 0 and not at the lich's own x, because the strike takes the whole floor.
    PlayEffect(kDeathFieldPath, {0, at.y + kDeadZoneHeight, at.z});
    Invoke(kDeadZoneTask, kDeadZoneDelay, &CUnitBoss6::DeadZone_Kill,
           TaskOptions{.cancelOnDisable = true});
}

void CUnitBoss6::DeadZone_Kill() { StrikeUnitsOnMyFloor(); }

}  // namespace gs
