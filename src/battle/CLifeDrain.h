#pragma once
// The orb of the sixth boss's life drain: it flies from the drained unit back to the boss, a fixed
// share of the remaining way every frame, and heals the boss by the drained amount on arrival.
// When the boss is gone before it arrives, the orb vanishes and heals nothing.
#include "battle/CBehaviour.h"
#include "engine/scene/Math.h"
#include "engine/scene/ObjectRef.h"
#include "engine/util/Decimal.h"

namespace gs {

class CLifeDrain : public CBehaviour {
  public:
    static constexpr float kApproachShare = 0.05f;  // of the remaining way, per frame
    static constexpr float kArriveDistance = 0.05f;

    ObjectRef targetObj;
    bool active = true;
    Decimal power;  // life given to the target on arrival
    Vec3 pivot;     // the point aimed at, relative to the target's position

    void SetTarget(GameObject* _targetObj, const Decimal& _power, Vec3 _pivot);
    // Arrival: stops, retires the orb and heals the target.
    void End();

  protected:
    void Update() override;

  private:
    void Retire();
};

}  // namespace gs
