#pragma once
// The sixth boss, the lich. In the fight it raises a skeleton every 2 s, drains life from up to
// three units of its floor every 3 s (it heals by the damage each took when the drain orb comes
// back) and, every 10 s, lays a death field that strikes every unit of its floor 2 s later. In the
// infinity tower it is the boss of floor 400 and the one that ends the run.
#include "battle/CUnitBoss.h"

namespace gs {

class CUnitBoss6 : public CUnitBoss {
  public:
    static constexpr float kUndeadPeriod = 2;
    static constexpr float kLifeDrainPeriod = 3;
    static constexpr float kDeadZonePeriod = 10;
    static constexpr size_t kDrainsPerVolley = 3;
    static constexpr double kDeadZoneDelay = 2;
    static inline const Vec3 kDrainPivot{0.7f, 2, 0};  // where the orb aims, from the lich's feet
    static constexpr float kDeadZoneHeight = 1.2f;  // the field is drawn this far above the floor

    PrefabRef undeadRes;  // "Prefabs/Monster/D_skeleton_warrior"
    float undeadTime = 0;
    float lifeDrainTime = 0;
    float deadZoneTime = 0;

    CUnitBoss6() : CUnitBoss(6, true) {}

    void Update_Attack() override;
    // The death field lands: the counter-strike on every unit of the floor.
    void DeadZone_Kill();

  protected:
    void LoadTemplates() override;

  private:
    void DrainLife();
    void LayDeathField();
};

}  // namespace gs
