// The intro, the title (clouds, quit pop, the starting gift) and the loading tips.
#include <set>
#include <string>

#include "LobbyTestScene.h"
#include "engine/ui/UISprite.h"
#include "ui/lobby/CLoadingUI.h"
#include "ui/lobby/CTitleUI.h"

namespace gs::test {
namespace {

using LobbyTitle = LobbyScene;

// Boot saves the first-run flag and the start-up loads it back, which is why the intro comes
// before the title. Page 2's caption is read while that page is still hidden, as Text does not
// need its label to be shown.
TEST_F(LobbyTitle, TheFirstRunPlaysTheIntroPagesInOrderThenTheTitle) {
    Boot(true);
    ASSERT_TRUE(Shown("IntroUI(Clone)/Page1"));
    EXPECT_FALSE(Shown("IntroUI(Clone)/Page2"));
    EXPECT_EQ(Text("IntroUI(Clone)/Page2/TextPanel/Text"), CDataBase::GetText("introtext2"));

    // Six seconds outlast page 1 but not page 2 after it, so the wait ends on a page that is still
    // open to a tap.
    StepSeconds(6);  // the first page's animation ends it
    EXPECT_FALSE(Shown("IntroUI(Clone)/Page1"));
    ASSERT_TRUE(Shown("IntroUI(Clone)/Page2"));
    ASSERT_TRUE(Press("IntroUI(Clone)/Page2").ok);  // a tap ends a page early
    Step();
    ASSERT_TRUE(Shown("IntroUI(Clone)/Page3"));
    ASSERT_TRUE(Press("IntroUI(Clone)/Page3").ok);
    Step(2);
    EXPECT_FALSE(Shown("IntroUI(Clone)"));
    EXPECT_TRUE(Shown("TitleUI(Clone)"));
}

// Boot spoils both save04 and save02, so neither copy can be read and the first-run flag keeps its
// reset value. That is why the intro has to be skipped here although Boot was given false.
TEST_F(LobbyTitle, UnreadableProgressAsksFirstAndWritesNothingUntilAChoice) {
    Boot(false, true);
    ASSERT_TRUE(Press("IntroUI(Clone)/SkipBtn").ok);  // an unread record is a first run so far
    Step(2);
    ASSERT_TRUE(Shown("ProgressUnreadablePop(Clone)"));
    EXPECT_FALSE(Shown("StartGiftPop(Clone)"));
    EXPECT_EQ(Text("ProgressUnreadablePop(Clone)/Wnd/Message"),
              CDataBase::GetText("uiprogressunreadable"));
    // Reopening the store makes the check read what reached the file, not a value that is only set
    // in memory.
    const auto StoredRecord = [this] {
        PlayerPrefs::Open(PrefsFile().string());
        return PlayerPrefs::GetString("save04");
    };

    ASSERT_TRUE(Press("ProgressUnreadablePop(Clone)/Wnd/RestoreBtn").ok);
    Step();
    ASSERT_TRUE(Shown("ProgressUnreadablePop(Clone)"));  // no backup reads: the pop stays
    EXPECT_EQ(Text("ProgressUnreadablePop(Clone)/Wnd/Notice"),
              CDataBase::GetText("uinoreadablebackup"));
    // While the question is open, a save must leave the unread record alone, or the player would
    // lose it before choosing.
    CCommon::Save();
    EXPECT_EQ(StoredRecord(), "1k2k");

    ASSERT_TRUE(Press("ProgressUnreadablePop(Clone)/Wnd/NewGameBtn").ok);
    Step(2);
    EXPECT_FALSE(Shown("ProgressUnreadablePop(Clone)"));
    EXPECT_TRUE(Shown("StartGiftPop(Clone)"));  // a new game starts with its gift
    // Only the new game replaces save04, and the unread text is kept under save04_bad.
    EXPECT_NE(StoredRecord(), "1k2k");
    EXPECT_EQ(PlayerPrefs::GetString("save04_bad"), "1k2k");
}

TEST_F(LobbyTitle, TheStartingGiftIsGrantedAndSavedOnceWhenItAppears) {
    Boot(true);
    // Read before the skip, because the gift is paid when its pop appears and not when OK is
    // pressed.
    const int gems = CCommon::curGem;
    ASSERT_TRUE(Press("IntroUI(Clone)/SkipBtn").ok);
    Step(2);
    ASSERT_TRUE(Shown("StartGiftPop(Clone)"));
    EXPECT_EQ(CCommon::curGem, gems + 100);
    EXPECT_FALSE(CCommon::isFirstRun);
    EXPECT_EQ(Text("StartGiftPop(Clone)/Wnd/Amount"), "X 100");
    EXPECT_EQ(Text("StartGiftPop(Clone)/Wnd/TitleBg/Title"), CDataBase::GetText("uikingsreward"));

    // Closing the game now keeps the gems and does not grant them again.
    CCommon::ResetState();
    // With the state reset and the defaults set before Load, the extra 100 gems can only come from
    // the file.
    PlayerPrefs::Open(PrefsFile().string());
    CCommon::SetDefault();
    CCommon::Load();
    EXPECT_EQ(CCommon::curGem, gems + 100);
    EXPECT_FALSE(CCommon::isFirstRun);

    ASSERT_TRUE(Press("StartGiftPop(Clone)/Wnd/OkBtn").ok);
    StepSeconds(0.2);
    EXPECT_FALSE(Shown("StartGiftPop(Clone)"));
    // Entering the title again must not bring the gift back, since granting it cleared the
    // first-run flag.
    CModeControl::instance->Set("MinimapMode");
    CModeControl::instance->Set("TitleMode");
    Step(2);
    EXPECT_FALSE(Shown("StartGiftPop(Clone)"));
    EXPECT_EQ(CCommon::curGem, gems + 100);
}

TEST_F(LobbyTitle, TheBackKeyOpensAndClosesTheQuitPopWhoseOkQuits) {
    Boot(false);
    Step();
    BackKey();
    EXPECT_TRUE(Shown("TitleUI(Clone)/QuitPop"));
    EXPECT_EQ(Text("TitleUI(Clone)/QuitPop/Wnd/Text"), CDataBase::GetText("uipopquit"));
    BackKey();
    // The pop takes time to close, so its absence is checked only after half a second.
    StepSeconds(0.5);
    EXPECT_FALSE(Shown("TitleUI(Clone)/QuitPop"));
    BackKey();
    EXPECT_TRUE(Shown("TitleUI(Clone)/QuitPop"));

    ASSERT_TRUE(Press("TitleUI(Clone)/QuitPop/Wnd/CancelBtn").ok);
    StepSeconds(0.5);
    BackKey();  // a cancelled pop opens again with one press
    EXPECT_TRUE(Shown("TitleUI(Clone)/QuitPop"));
    // OK only raises a quit request that the test can read; TearDown resets it for the next test.
    ASSERT_TRUE(Press("TitleUI(Clone)/QuitPop/Wnd/OkBtn").ok);
    EXPECT_TRUE(Logged("Quit Game"));
    EXPECT_TRUE(Application::QuitRequested());
}

// Back clouds drift left and wrap from -1330 to 1330, the others drift right and wrap from 1280 to
// -1280. The comparison is strict: -1330.5 is past the edge and restarts at exactly 1330 without
// moving in that frame, while -1330.0 is not yet past it and drifts on to below -1330.
TEST_F(LobbyTitle, CloudsStartOverOnlyOncePastTheirEdge) {
    Boot(false);
    Step();
    CTitleUI& title = *Object("TitleUI(Clone)").GetComponent<CTitleUI>();
    ASSERT_EQ(title.bcXPos.size(), 2u);
    ASSERT_EQ(title.cXPos.size(), 2u);
    title.bcXPos = {-1330.5f, -1330.0f};
    title.cXPos = {1280.5f, 1280.0f};
    Step();
    EXPECT_FLOAT_EQ(title.bcXPos[0], 1330);
    EXPECT_LT(title.bcXPos[1], -1330);
    EXPECT_FLOAT_EQ(title.cXPos[0], -1280);
    EXPECT_GT(title.cXPos[1], 1280);
    // The first array entry drives BackCloud1; only x changes, and y stays at the stored start
    // position.
    EXPECT_FLOAT_EQ(Object("TitleUI(Clone)/BackClouds/BackCloud1").LocalPosition().x, 1330);
    EXPECT_FLOAT_EQ(Object("TitleUI(Clone)/BackClouds/BackCloud1").LocalPosition().y,
                    title.backCloudPos[0].y);
}

TEST_F(LobbyTitle, TheLogoAndCaptionsFollowTheLanguage) {
    // Stored before Boot, so the texts and the title come up in Korean instead of the English that
    // SetUp stored.
    PlayerPrefs::SetInt("language", static_cast<int>(enumLanguage::korean));
    Boot(false);
    Step();
    EXPECT_EQ(Object("TitleUI(Clone)/Logo").RequireComponent<UISprite>().sprite, "logo_ko");
    EXPECT_EQ(Text("TitleUI(Clone)/StartText"), CDataBase::GetText("uititlestart"));
    // Without this check the test would also pass if both sides fell back to English.
    EXPECT_NE(Text("TitleUI(Clone)/StartText"), "Touch to start");
}

TEST_F(LobbyTitle, EveryLoadingTipComesUpAndTheHeadingNever) {
    CDataBase::Init();
    std::set<std::string> tips;
    for (int number = 1; number <= CLoadingUI::kTipCount; ++number)
        tips.insert(CDataBase::GetText("uiloadingtip" + std::to_string(number)));
    // The set merges equal texts, so a size of 15 proves that the tips all differ.
    ASSERT_EQ(tips.size(), 15u);
    Random::Looks().Seed(3);
    std::set<std::string> seen;
    // The fixed seed repeats the same draws on each run, and 600 draws give about 40 per tip if
    // they are even. A text outside the set, such as the heading, stops the test at once.
    for (int draw = 0; draw < 600; ++draw) {
        const std::string tip = CLoadingUI::GetTipsText();
        ASSERT_EQ(tips.count(tip), 1u) << tip;
        seen.insert(tip);
    }
    EXPECT_EQ(seen, tips);
}

}  // namespace
}  // namespace gs::test
