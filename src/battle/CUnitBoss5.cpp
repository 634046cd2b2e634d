/*
 * Summons a guardian and breathes fire on two timers that advance in the attack step. The breath's
 * effect starts at once, while its damage follows through a delayed task.
 */
#include "battle/CUnitBoss5.h"

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

namespace gs {
namespace {

constexpr std::string_view kGuardianPath = "Prefabs/Monster/N_gargoyle_red";
constexpr std::string_view kBreathPath = "Prefabs/Eft/eftPrefab_dragonBreath";
const NameId kFireHitTask{"FireHit"};

}  // namespace

void CUnitBoss5::LoadTemplates() { guardianRes = Resources::Load(kGuardianPath); }

void CUnitBoss5::Update_Attack() {
    FaceTheFight();
    LeaveFightBeyond(kNoticeGap);
    const float dt = FrameDelta();
    if (Elapsed(guardianTime, kGuardianPeriod, dt)) Summon(guardianRes);
    if (Elapsed(fireTime, kFirePeriod, dt)) Breathe();
}

// A breath still on its way when the dragon dies or leaves lands nowhere.
void CUnitBoss5::Breathe() {
    PlayEffect(kBreathPath, Owner().Position(), DrawingScale());
    Invoke(kFireHitTask, kFireHitDelay, &CUnitBoss5::FireHit, TaskOptions{.cancelOnDisable = true});
}

// Targets are gathered when the delay ends, so a unit that has left the floor by then escapes and
// one that has arrived is struck.
void CUnitBoss5::FireHit() { StrikeUnitsOnMyFloor(); }

}  // namespace gs
