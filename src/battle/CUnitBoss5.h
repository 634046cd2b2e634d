#pragma once
// The fifth boss, the dragon. In the fight it calls a gargoyle guardian every 2 s and, every 7 s,
// breathes fire over its floor: 4.5 s after the breath starts, every unit of its floor is struck.
#include "battle/CUnitBoss.h"

namespace gs {

class CUnitBoss5 : public CUnitBoss {
  public:
    static constexpr float kGuardianPeriod = 2;
    static constexpr float kFirePeriod = 7;
    static constexpr double kFireHitDelay = 4.5;

    PrefabRef guardianRes;  // "Prefabs/Monster/N_gargoyle_red"
    float guardianTime = 0;
    float fireTime = 0;

    CUnitBoss5() : CUnitBoss(5, false) {}

    void Update_Attack() override;
    // The breath lands: the counter-strike on every unit of the floor.
    void FireHit();

  protected:
    void LoadTemplates() override;

  private:
    void Breathe();
};

}  // namespace gs
