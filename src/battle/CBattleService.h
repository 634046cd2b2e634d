#pragma once
// The base of the battle's single-instance services (pool, effects, sounds, numbers, drops, tag
// cache). Each lives on a scene object of its own, named kObjectName, placed with the game scene;
// the battle's context finds them when the battle is set up. Instance() reaches the one of the
// current World's battle and fails when no battle is set up there.
#include "battle/BattleContext.h"
#include "battle/CBehaviour.h"

namespace gs {

template <class T>
class CBattleService : public CBehaviour {
  public:
    static T& Instance() { return BattleContext::Current().template Service<T>(); }
};

}  // namespace gs
