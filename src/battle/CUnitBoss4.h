#pragma once
// The fourth boss, the thunder beast. It stands where it is, regains 1 % of its life every second
// and answers every hit with a lightning zap on a random player unit, which lands when that unit
// stands on its floor. In the infinity tower it is the mid-boss of floor 200.
#include "battle/CUnitBoss.h"

namespace gs {

class CUnitBoss4 : public CUnitBoss {
  public:
    static constexpr float kRecoverPeriod = 1;
    static inline const Decimal kRecoverShare = Decimal::FromParts(1, 0, 0, false, 2);  // of maxHP

    float hpRecoverTime = 0;

    CUnitBoss4() : CUnitBoss(4, true) {}

    void Update_Attack() override;
    // The monster's hit, then the zap on a random "Player" object of its floor.
    void SetDamage(const CDamageData& packet) override;

  protected:
    void StepAppeared(float dt) override;

  private:
    void Zap();

    bool zapping_ = false;  // a zap is being dealt: the hit it makes the unit return zaps no more
};

}  // namespace gs
