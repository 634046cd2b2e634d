#include "battle/CPlainBoss.h"

#include <stdexcept>

#include "battle/CUnitMonster.h"
#include "engine/scene/GameObject.h"

namespace gs {

void CPlainBoss::Awake() {
    monster_ = Owner().GetComponent<CUnitMonster>();
    if (monster_ == nullptr) throw std::logic_error("CPlainBoss on " + Owner().Name() + " without a CUnitMonster");
}

void CPlainBoss::OnEnable() {
    monster_->isBoss = true;
    monster_->powerMulti = CUnitMonster::kBossPowerMulti;
    // A knock-back is the push rate times the hit's push; traps never reach monsters to reset it.
    monster_->pushRate = 0;
}

}  // namespace gs
