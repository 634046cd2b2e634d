#include <gtest/gtest.h>

#include "BattleSceneTest.h"

namespace gs::test {
namespace {

using FrameClampTest = BattleSceneTest;

TEST_F(FrameClampTest, AStalledFrameAdvancesTheGameByTheSettingsLongestFrame) {
    World& world = GetWorld();
    world.Time().SetTimeScale(1);
    const double before = world.Time().TimeSinceStart();
    world.Step(5.0);  // a window dragged for five seconds
    // The shipped 0.3333 s, not the clock's own default of a third of a second.
    EXPECT_NEAR(world.Time().TimeSinceStart() - before, Settings::Float("sim.max_frame_time"),
                1e-6);
}

}  // namespace
}  // namespace gs::test
