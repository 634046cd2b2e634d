// The console's `tap X Y` on the booted game: a tap at world coordinates reaches the battle as a
// finger there would, and bad arguments or points off the screen are refused.
#include <gtest/gtest.h>

#include <algorithm>

#include "BootedConsole.h"
#include "battle/CUnitHero.h"
#include "console/TapCommand.h"
#include "engine/scene/GameObject.h"

namespace gs {
namespace {

class TapCommandTest : public BootedConsole {
  protected:
    void SetUp() override {
        BootedConsole::SetUp();
        RegisterTapCommand();
    }
};

TEST_F(TapCommandTest, ATapOnTheFirstFloorPlacesTheHeroThere) {
    ASSERT_EQ(RunConsoleLine("call CModeControl.Set GameMode"), "OK");
    ASSERT_EQ(RunConsoleLine("tick 1"), "OK");
    EXPECT_EQ(RunConsoleLine("get curHeroGameObject"), "OK null");
    EXPECT_EQ(RunConsoleLine("tap 0.5 -4.2"), "OK");
    const CUnitHero* hero = CUnitHero::InBattle();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->curFloor, 1);
    EXPECT_NEAR(hero->position.x, 0.5f, 0.05f);
    EXPECT_EQ(RunConsoleLine("get curHeroGameObject"), "OK " + hero->Owner().Name());

    // The console's skill call reaches the battle: the knight's war cry hangs its aura on it.
    ASSERT_EQ(RunConsoleLine("set hero[0].skillLevel[1] 1"), "OK");
    EXPECT_EQ(RunConsoleLine("call CCommon.UseSkill 1"), "OK");
    const auto& children = hero->Owner().Children();
    EXPECT_TRUE(std::any_of(children.begin(), children.end(), [](const GameObject* child) {
        return child->ActiveSelf() && child->Name().starts_with("eftPrefab_aura_red");
    }));
}

TEST_F(TapCommandTest, BadArgumentsAndPointsOffTheScreenAreRefused) {
    ASSERT_EQ(RunConsoleLine("call CModeControl.Set GameMode"), "OK");
    for (const char* line : {"tap", "tap 1", "tap x 2", "tap 1 2 3", "tap nan 0", "tap 0 500"}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(RunConsoleLine(line).starts_with("ERR ")) << RunConsoleLine(line);
    }
    EXPECT_EQ(CUnitHero::InBattle(), nullptr);
}

}  // namespace
}  // namespace gs
