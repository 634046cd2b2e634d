#pragma once
// Set-up of the spending, boost, reborn, greater-artifact and statue tests: the progress test
// set-up over the fixture tables (reloaded, since a suite that ran before may have loaded the
// game's own), and a scene when a test needs one.
#include <memory>
#include <string>

#include "core/CoreTestSupport.h"
#include "data/CDataBase.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/World.h"
#include "engine/util/ContentPaths.h"

namespace gs::test {

class EconomyTest : public CoreTest {
  protected:
    void SetUp() override {
        ContentPaths::SetContentRoot(FixtureRoot());
        CDataBase::Init();
        CoreTest::SetUp();
    }

    // A new scene. Its physics layers come from the game's content (the fixture folder carries
    // no layer file); they are read once and kept for the run.
    World& MakeWorld() {
        ContentPaths::SetContentRoot(std::string(GS_SOURCE_DIR) + "/content");
        PhysicsLayers::Game();
        ContentPaths::SetContentRoot(FixtureRoot());
        world_ = std::make_unique<World>();
        return *world_;
    }

  private:
    static std::string FixtureRoot() { return std::string(GS_SOURCE_DIR) + "/tests/core/fixtures"; }

    std::unique_ptr<World> world_;
};

}  // namespace gs::test
