// From the title through the tower map into a battle, and the locks that stand in the way.
#include <set>
#include <string>

#include "LobbyTestScene.h"
#include "engine/ui/UIButton.h"

namespace gs::test {
namespace {

const std::string kMap = "MinimapUI(Clone)/";

// The 15 numbered tips in the current language. A test can then accept whichever tip the overlay
// shows without fixing which one it is.
std::set<std::string> AllTips() {
    std::set<std::string> tips;
    for (int number = 1; number <= 15; ++number)
        tips.insert(CDataBase::GetText("uiloadingtip" + std::to_string(number)));
    return tips;
}

bool Enabled(GameObject& object) { return object.RequireComponent<UIButton>().Interactable(); }

using LobbyFlow = LobbyScene;

TEST_F(LobbyFlow, TitleTouchOpensTheMapAndEasyEntersTheBattleTwoSecondsLater) {
    Boot(false);
    ASSERT_TRUE(Shown("TitleUI(Clone)"));
    ASSERT_TRUE(Press("TitleUI(Clone)/TouchArea").ok);
    EXPECT_EQ(Mode(), "MinimapMode");
    Step();

    // Object names count towers from 1 while curTowerIdx counts from 0, so Tower1 gives index 0.
    ASSERT_TRUE(Press(kMap + "Board/Tower1").ok);
    EXPECT_EQ(CCommon::curTowerIdx, 0);
    EXPECT_TRUE(Shown(kMap + "DifficultyPop"));
    EXPECT_EQ(Text(kMap + "DifficultyPop/Wnd/TitleBg/Title"), "I. The Verdant Spire");
    StepSeconds(0.5);

    ASSERT_TRUE(Press(kMap + "DifficultyPop/Wnd/Button_easy").ok);
    EXPECT_TRUE(Logged("On Easy Mode Btn"));
    EXPECT_EQ(CCommon::difficulty, enumDifficulty::easy);
    ASSERT_TRUE(Shown("LoadingUI(Clone)"));
    EXPECT_EQ(Text("LoadingUI(Clone)/TipPanel/Title"), CDataBase::GetText("uiloadingtip"));
    EXPECT_EQ(AllTips().count(Text("LoadingUI(Clone)/TipPanel/Text")), 1u);

    // 1.9 s and then 0.2 s put the checks on both sides of the two-second delay: nothing has
    // started at 1.9 s, and at 2.1 s the battle has been set up exactly once.
    StepSeconds(1.9);
    EXPECT_EQ(Mode(), "MinimapMode");
    EXPECT_EQ(battle_->inits, 0);
    StepSeconds(0.2);
    EXPECT_EQ(Mode(), "GameMode");
    EXPECT_EQ(battle_->inits, 1);
    Step();
    EXPECT_FALSE(Shown("LoadingUI(Clone)"));
    EXPECT_FALSE(Shown("MinimapUI(Clone)"));
}

TEST_F(LobbyFlow, TheLoadingOverlayKeepsTheMapAndTheBackKeyOff) {
    OpenMap();
    ASSERT_TRUE(Press(kMap + "Board/Tower1").ok);
    ASSERT_TRUE(Press(kMap + "DifficultyPop/Wnd/Button_easy").ok);
    StepSeconds(0.5);
    // This press must have no effect. If it left the map, the mode at the end would not be
    // GameMode.
    BackKey();
    GameObject& tower = Object(kMap + "Board/Tower1");
    UIRoot& root = *UIRoot::Find(GetWorld());
    // HitTest takes a screen point, so a spot 60 units above the tower's origin is converted
    // through the UI camera. Hitting the backdrop there shows that the overlay covers the tower.
    const PointF onTower =
        root.Camera().WorldToScreen({tower.Position().x, tower.Position().y + 60});
    EXPECT_EQ(root.Events().HitTest(onTower),
              GetWorld().Find("UI Root/Camera/LoadingUI(Clone)/Backdrop"));
    // Together with the 0.5 s above this makes 2.1 s, just past the delay.
    StepSeconds(1.6);
    EXPECT_EQ(Mode(), "GameMode");
}

TEST_F(LobbyFlow, LocksStarsAndDifficultiesFollowTheUnlockLevel) {
    struct Case {
        int level;  // unlockLevel of tower 1
        int stars;  // stars shown on tower 1
        bool infinityOpen;
        bool normal, hard;  // difficulty buttons enabled (easy always is)
    };
    // The stars are the level minus one. Level 2 opens the infinity tower and normal, and level 3
    // adds hard: at level 3 the tower shows 2 stars and all three buttons work.
    const Case cases[] = {{1, 0, false, false, false},
                          {2, 1, true, true, false},
                          {3, 2, true, true, true},
                          {4, 3, true, true, true}};
    OpenMap();
    for (const Case& c : cases) {
        SCOPED_TRACE("unlock level " + std::to_string(c.level));
        CCommon::unlockLevel[0] = c.level;
        // Index 6 is the infinity tower. It is cleared in each round so that its lock depends on
        // tower 1's level and not on what an earlier case opened.
        CCommon::unlockLevel[6] = 0;
        // The level is written behind the map's back, so the map needs some frames to show it.
        StepSeconds(0.1);
        int stars = 0;
        for (int j = 1; j <= 3; ++j)
            stars += Shown(kMap + "Board/Tower1/nameTag/star/star_" + std::to_string(j));
        EXPECT_EQ(stars, c.stars);
        EXPECT_EQ(Enabled(Object(kMap + "Board/Infinity")), c.infinityOpen);
        EXPECT_EQ(Shown(kMap + "Board/Infinity/Lock"), !c.infinityOpen);

        ASSERT_TRUE(Press(kMap + "Board/Tower1").ok);
        EXPECT_TRUE(Enabled(Object(kMap + "DifficultyPop/Wnd/Button_easy")));
        EXPECT_EQ(Enabled(Object(kMap + "DifficultyPop/Wnd/Button_normal")), c.normal);
        EXPECT_EQ(Enabled(Object(kMap + "DifficultyPop/Wnd/Button_hard")), c.hard);
        // The pop is closed again because the next round presses the tower underneath it.
        ASSERT_TRUE(Press(kMap + "DifficultyPop/Wnd/CloseBtn").ok);
        StepSeconds(0.5);
        EXPECT_FALSE(Shown(kMap + "DifficultyPop"));
    }
}

TEST_F(LobbyFlow, ALockedTowerOrDifficultyRefusesThePress) {
    OpenMap();
    // A refused press comes back with ok false and must leave the state alone: no difficulty pop,
    // and curTowerIdx still 0.
    EXPECT_FALSE(Press(kMap + "Board/Tower2").ok);
    EXPECT_TRUE(Shown(kMap + "Board/Tower2/Lock"));
    EXPECT_FALSE(Press(kMap + "Board/Infinity").ok);
    EXPECT_FALSE(Shown(kMap + "DifficultyPop"));
    EXPECT_EQ(CCommon::curTowerIdx, 0);

    ASSERT_TRUE(Press(kMap + "Board/Tower1").ok);
    EXPECT_FALSE(Press(kMap + "DifficultyPop/Wnd/Button_hard").ok);
    EXPECT_FALSE(Shown("LoadingUI(Clone)"));
    // 2.5 s is longer than the loading delay, so a battle started by the refused press would have
    // shown up by now.
    StepSeconds(2.5);
    EXPECT_EQ(Mode(), "MinimapMode");
    EXPECT_EQ(battle_->inits, 0);
}

TEST_F(LobbyFlow, TheInfinityTowerLeavesAtOnceAndTheBackButtonReturnsToTheTitle) {
    OpenMap();
    CCommon::unlockLevel[0] = 2;
    StepSeconds(0.1);
    ASSERT_TRUE(Press(kMap + "Board/Infinity").ok);
    EXPECT_EQ(CCommon::curTowerIdx, 6);
    // The mode is already changed right after the press, with no stepping and no two-second wait
    // as for a normal tower.
    EXPECT_EQ(Mode(), "InfinityTowerMode");

    // The mode is set directly to get back to the map, because only the map's own back button is
    // under test here.
    CModeControl::instance->Set("MinimapMode");
    Step();
    ASSERT_TRUE(Press(kMap + "TopBar/BackBtn").ok);
    EXPECT_EQ(Mode(), "TitleMode");
}

}  // namespace
}  // namespace gs::test
