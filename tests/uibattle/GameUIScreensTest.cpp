/*
 * Checks the screens and pop-ups the battle HUD opens, and the actions behind its buttons. The
 * tests press buttons by path, then look at what became visible, at the flags in CCommon and the
 * pop-up manager, and at the log where a screen has no template. MakeHud gives access to the HUD
 * before its first refresh, so a test can swap in a fake screen or take one away; EnterHud is used
 * where the ordinary layout will do. Leaving for MinimapMode destroys the HUD, which the last
 * tests use to check that no pointer to it remains.
 */
#include "BattleScreenTest.h"
#include "FakeScreens.h"
#include "core/CBoostManager.h"
#include "core/CCommon.h"
#include "core/CUiManager.h"
#include "core/CdkeyReward.h"
#include "data/CDataBase.h"
#include "engine/ui/UIToggle.h"
#include "ui/battle/CGamePopManager.h"
#include "ui/panels/BetterPanelView.h"

namespace gs::test {
namespace {

class GameUIScreensTest : public BattleScreenTest {
  protected:
    // Asks for the result screen through the battle's static hook, so no fight has to be won or
    // lost first.
    static void EndBattle() { CGameMode::InvokeActiveResultUI(); }
    // Real seconds in fixed frames, whatever the game speed.
    void StepRealSeconds(double seconds) { Step(static_cast<int>(seconds * 30 + 0.5)); }
};

TEST_F(GameUIScreensTest, ResultScreenIsAskedForTwoRealSecondsAfterTheBattleEnds) {
    EnterHud();
    CCommon::boostSpeedTimeMulti = 4;  // game time runs four times as fast; the delay does not
    Log::Clear();
    EndBattle();
    // 57 frames fall short of the 60 that make two seconds; the 5 frames of the next step go past
    // them.
    StepRealSeconds(1.9);
    EXPECT_FALSE(CCommon::isActiveResultUI);
    StepRealSeconds(0.15);
    EXPECT_TRUE(CCommon::isActiveResultUI);
    EXPECT_TRUE(Shown("ResultUI(Clone)"));
}

TEST_F(GameUIScreensTest, ResultScreenFromTheLayoutIsShownAndFilled) {
    CGameUI& hud = MakeHud();
    // The template has to be in place before the first Refresh, because the HUD builds its screen
    // from it then.
    hud.resultUIRes = FakeScreenTemplate("ResultUI", "FakeResultScreen");
    Refresh();
    GameObject* screen = hud.resultUI.Get();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Parent(), &hud.Owner());
    EXPECT_FALSE(screen->ActiveSelf());
    EndBattle();
    StepRealSeconds(2.1);
    EXPECT_TRUE(screen->ActiveSelf());
    EXPECT_TRUE(CCommon::isActiveResultUI);
    // The count shows that the screen was filled once, not again on each later frame.
    EXPECT_EQ(screen->RequireComponent<FakeResultScreen>().results, 1);
}

TEST_F(GameUIScreensTest, BossTowerListOpensFromItsButton) {
    // Without a template the press still goes through, but it ends in a log line and the flag
    // stays down, so nothing believes a list is open.
    MakeHud().bossTowerPopRes = {};
    Refresh();
    Log::Clear();
    ASSERT_TRUE(Press("Side/BossTowerBtn").ok);
    EXPECT_EQ(Logged("Boss-tower list is not available yet"), 1u);
    EXPECT_FALSE(CCommon::isActiveBossTowerPop);

    // Leaving the battle drops the first HUD, so the second one starts afresh with its own
    // template.
    CModeControl::instance->Set("MinimapMode");
    CGameUI& hud = MakeHud();
    hud.bossTowerPopRes = FakeScreenTemplate("BossTowerListPop", "FakeBossTowerList");
    Refresh();
    ASSERT_TRUE(Press("Side/BossTowerBtn").ok);
    GameObject* pop = hud.bossTowerPop.Get();
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(pop->ActiveSelf());
    EXPECT_EQ(pop->RequireComponent<FakeBossTowerList>().opened, 1);
    EXPECT_TRUE(CCommon::isActiveBossTowerPop);
}

TEST_F(GameUIScreensTest, ButtonsOfPopUpsGoThroughThePopUpManager) {
    // Hero 2 is chosen because the default index 0 would also match a pop-up that was never given
    // a hero.
    CCommon::curSelectedHeroIndex = 2;
    EnterHud();
    // The head button takes a press only during a revive wait, so the hero is given one and a
    // frame to show it.
    CCommon::hero.at(2).coolTime = CCommon::GetNextTickTime(120);
    CCommon::hero.at(2).coolTimeMax = 600;
    Refresh();
    ASSERT_TRUE(Press("TopBar/MapBtn").ok);
    ASSERT_TRUE(Press("Hero/HeadBtn").ok);
    const CGamePopManager* popups = CGamePopManager::instance();
    ASSERT_NE(popups, nullptr);
    EXPECT_TRUE(popups->isActiveMenuPop);
    EXPECT_TRUE(popups->isActiveRevivePop);
    EXPECT_EQ(popups->heroIndex, 2);
    EXPECT_TRUE(Shown("GamePops(Clone)/GoMapPop"));
    EXPECT_TRUE(Shown("GamePops(Clone)/RevivePop"));
}

TEST_F(GameUIScreensTest, HeadButtonIsPressableOnlyWhileTheHeroWaitsToRevive) {
    EnterHud();
    EXPECT_FALSE(Press("Hero/HeadBtn").ok);
}

TEST_F(GameUIScreensTest, MenuTabWithoutItsListSaysSoAndStaysClosed) {
    MakeHud().mainTogglePage.back() = ObjectRef();  // a layout that gives the shop tab no page
    Refresh();
    Log::Clear();
    ASSERT_TRUE(Press("Menu/ShopTab").ok);
    EXPECT_EQ(Logged("Shop is not available yet"), 1u);
    // The press had switched the tab on, so it has to be put back. Otherwise the tab would look
    // open, with a close button, over an empty page.
    EXPECT_FALSE(Hud("Menu/ShopTab").RequireComponent<UIToggle>().Value());
    EXPECT_FALSE(Shown("Menu/ShopTab/On"));
    EXPECT_FALSE(Shown("Menu/ShopClose"));
}

TEST_F(GameUIScreensTest, HeroClimbButtonFlipsTheSwitch) {
    EnterHud();
    // Two presses are needed to tell a switch from a button that only turns climbing on.
    ASSERT_TRUE(Press("Side/HeroUpBtn").ok);
    EXPECT_TRUE(CGameUI::HeroUp);
    EXPECT_TRUE(Shown("Side/HeroUpBtn/On"));
    ASSERT_TRUE(Press("Side/HeroUpBtn").ok);
    EXPECT_FALSE(CGameUI::HeroUp);
    EXPECT_FALSE(Shown("Side/HeroUpBtn/On"));
}

TEST_F(GameUIScreensTest, SideButtonsOpenTheGreaterArtifactAndAutoSealPanels) {
    EnterHud();
    ASSERT_TRUE(Press("Side/BetterArtifactBtn").ok);
    // The press gets one frame to take effect before the panel is looked at.
    Step();
    EXPECT_TRUE(BetterPanelView::Place(GetWorld()).Panel().shown);
    ASSERT_TRUE(Press("Side/AutoSealBtn").ok);
    Step();
    ASSERT_NE(CdkeyReward::instance, nullptr);
    EXPECT_TRUE(CdkeyReward::instance->autoSealPanel);
}

TEST_F(GameUIScreensTest, HeroNoticesShowAtTheScreenCentreForAWhile) {
    EnterHud();
    GameObject* screen = CUiManager::instance->UiObject.Get();
    ASSERT_NE(screen, nullptr);
    // The notices are requested by message name, so these strings have to match the names of the
    // handlers.
    screen->SendMessage(MessageId("SetHeroDieEft"));
    EXPECT_TRUE(Shown("HeroDieEffect"));
    EXPECT_EQ(Text("HeroDieEffect/Message"), CDataBase::GetText("herodiemsg"));
    EXPECT_EQ(Hud("HeroDieEffect").LocalPosition().x, 0.0f);
    EXPECT_EQ(Hud("HeroDieEffect").LocalPosition().y, 0.0f);
    screen->SendMessage(MessageId("SetHeroArtifactReviveEft"));
    EXPECT_TRUE(Shown("ArtifactReviveEffect"));
    EXPECT_EQ(Text("ArtifactReviveEffect/Message"), CDataBase::GetText("artifactrevivemsg"));
    StepSeconds(3.2);
    EXPECT_FALSE(Shown("HeroDieEffect"));
    EXPECT_FALSE(Shown("ArtifactReviveEffect"));
}

TEST_F(GameUIScreensTest, BattleScreenRenewsTheBoostersWhileItExists) {
    CCommon::curGem = 25;
    // Renewing the experience booster takes 10 of the 25 gems and the speed booster takes none,
    // which leaves 15.
    CCommon::boostSpeedTime = 0;  // run out, so the screen renews it
    CGameUI& hud = EnterHud();
    EXPECT_EQ(BoostRenewalTarget::Current(), &hud);
    // The bounds sit one second below the full 3600 s and 1800 s because both timers already run
    // while the HUD comes up.
    EXPECT_GT(CCommon::boostSpeedTime, 3599);
    EXPECT_EQ(CCommon::boostSpeedTimeMulti, 2);
    EXPECT_GT(CCommon::boostExpTime, 1799);
    EXPECT_EQ(CCommon::curGem, 15);
    CModeControl::instance->Set("MinimapMode");
    Step(1);
    // The renewal target is a plain pointer to the HUD, so it has to be cleared when the HUD goes.
    // The reference hud must not be used from here on either.
    EXPECT_EQ(BoostRenewalTarget::Current(), nullptr);
}

TEST_F(GameUIScreensTest, InstanceIsFoundByItsScenePath) {
    CGameUI& hud = EnterHud();
    EXPECT_EQ(CGameUI::instance(), &hud);
    CModeControl::instance->Set("MinimapMode");
    Step(1);
    EXPECT_EQ(CGameUI::instance(), nullptr);
}

}  // namespace
}  // namespace gs::test
