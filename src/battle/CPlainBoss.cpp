#include "battle/CPlainBoss.h"

#include <stdexcept>

#include "battle/CUnitMonster.h"
#include "battle/GameCenterLink.h"
#include "core/CCommon.h"
#include "engine/scene/GameObject.h"

namespace gs {
namespace {

// In the infinity tower the bosses met on the way do not end the run: only the one met while the
// highest floor reached is the tower's top floor.
bool ClearsTheTower() {
    const std::optional<CTowerData>& tower = CCommon::curTowerData;
    if (!tower || tower->bossPrefabName != "boss_7") return true;
    return GameCenterLink::curMaxFloor == tower->maxFloor;
}

}  // namespace

void CPlainBoss::Awake() {
    monster_ = Owner().GetComponent<CUnitMonster>();
    if (monster_ == nullptr) throw std::logic_error("CPlainBoss on " + Owner().Name() + " without a CUnitMonster");
}

void CPlainBoss::OnEnable() {
    monster_->isBoss = ClearsTheTower();
    monster_->powerMulti = CUnitMonster::kBossPowerMulti;
    // A knock-back is the push rate times the hit's push; traps never reach monsters to reset it.
    monster_->pushRate = 0;
}

}  // namespace gs
