#pragma once
// What a monster's life bar offers the monster: the bar hangs among the monster's children and
// is told the life share every frame. The bar itself is a screen widget built on this.
#include "engine/scene/Component.h"

namespace gs {

class UnitLifeGauge : public Component {
  public:
    // value: current life / maximum life (may be below 0 on the killing frame).
    virtual void UpdateGauge(float value) = 0;
};

}  // namespace gs
