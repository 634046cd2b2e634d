#pragma once
// The player's direct controls over the battle: dragging the view, tapping a floor to place the
// hero, and the once-a-second refresh of the active hero skills. They live in a component of
// their own on the battle mode's object; the battle mode finds it there and calls it at fixed
// points of its frame and of its repeating tasks. Without one the battle runs untouched.
#include "battle/CBehaviour.h"
#include "engine/scene/Math.h"

namespace gs {

class CBattleControls : public CBehaviour {
  public:
    // First in the battle's frame: drag the view and keep the cameras inside the tower.
    virtual void UpdateDrag() = 0;
    // After the floors have stepped: a press that ended without dragging places the hero.
    virtual void UpdateTap() = 0;
    // Every second of game time: recompute the active skill values and run their heals.
    virtual void UpdateActiveSkill() = 0;
    // Places the selected hero on a floor at `point` (used by taps and by the simulator).
    virtual void SetHero(int floor, Vec2 point) = 0;
};

}  // namespace gs
