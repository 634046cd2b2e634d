#pragma once
// The third boss, the yeti. In the fight it rolls a piercing snowball along its facing every 3 s
// and, every 7 s, rushes left across its floor and walks back.
#include "battle/CUnitBoss.h"

namespace gs {

class CUnitBoss3 : public CUnitBoss {
  public:
    enum DashMode : int { kNoDash = 0, kRushingLeft = 1, kReturningRight = 2 };

    static constexpr float kSnowPeriod = 3;
    static constexpr float kDashPeriod = 7;
    static constexpr float kRushSpeed = 4;    // times the move speed
    static constexpr float kReturnSpeed = 2;  // times the move speed
    static constexpr float kRushUntilX = -1.5f;
    static constexpr float kReturnUntilX = 1.5f;

    PrefabRef snowballRes;  // "Prefabs/Eft/eftPrefab_rollingSnow"
    float snowTime = 0;
    float dashTime = 0;
    int dashMode = kNoDash;

    CUnitBoss3() : CUnitBoss(3, false) {}

    void Update_Attack() override;

  protected:
    void LoadTemplates() override;

  private:
    void RollSnowball();
    void Dash(float dt);
};

}  // namespace gs
