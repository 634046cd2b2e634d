#pragma once
// A hand-built World set up for battle as the game scene sets it up: the battle's services from
// their scene template and a battle context over them, its rolls started from the game stream.
// The context goes before the World.
#include <optional>

#include "battle/BattleContext.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/util/Random.h"

namespace gs::test {

class BattleWorld {
  public:
    BattleWorld() {
        Resources::Load("Prefabs/Scene/BattleServices")->Instantiate(world_);
        battle_.emplace(world_, Random::Game());
    }

    World& world() { return world_; }
    const World& world() const { return world_; }
    BattleContext& battle() { return *battle_; }

  private:
    World world_;
    std::optional<BattleContext> battle_;
};

}  // namespace gs::test
