#pragma once
// The second boss, the stone golem. It stands where it is and shrinks as it loses life; after
// 15 s without a hit it slowly mends. Every 7 s it stamps, striking every unit of its floor, and
// every hit it takes breaks off a rock golem that joins the fight.
#include "battle/CUnitBoss.h"

namespace gs {

class CUnitBoss2 : public CUnitBoss {
  public:
    static constexpr float kStampPeriod = 7;
    static constexpr float kMendAfter = 15;  // seconds without a hit before it mends
    static inline const Decimal kMendPerSecond =
        Decimal::FromParts(25, 0, 0, false, 4);   // of maxHP
    static constexpr float kScalePerLife = 1.5f;  // drawing scale = this x life ratio + kLeastScale
    static constexpr float kLeastScale = 0.5f;

    float noDamageTime = 0;
    PrefabRef golemRes;  // "Prefabs/Monster/D_golem_rock"
    float stampTime = 0;

    CUnitBoss2() : CUnitBoss(2, false) {}

    void Update_Attack() override;
    // The monster's hit, then a rock golem: once for every hit on a living golem.
    void SetDamage(const CDamageData& packet) override;

  protected:
    void LoadTemplates() override;
    void StepAppeared(float dt) override;

  private:
    void Stamp();
};

}  // namespace gs
