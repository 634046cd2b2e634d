#pragma once
// The first boss, the storm roc. It never walks and always faces left. In the fight it sends a
// fan of homing feathers at up to five units of its floor every 3 s and, every 7 s, a tornado
// that knocks every unit of its floor back.
#include "battle/CUnitBoss.h"

namespace gs {

class CUnitBoss1 : public CUnitBoss {
  public:
    static constexpr float kFeatherPeriod = 3;
    static constexpr float kTornadoPeriod = 7;
    static constexpr size_t kFeathersPerVolley = 5;
    static constexpr float kFirstFeatherAngle = -180;
    static constexpr float kFeatherSpread = 32;  // degrees between two feathers of a volley
    static constexpr float kTornadoPush = 6;

    float featherTime = 0;
    float tornadoTime = 0;

    CUnitBoss1() : CUnitBoss(1, false) {}

    void Update_Attack() override;

  private:
    void FireFeathers();
    void RaiseTornado();
};

}  // namespace gs
