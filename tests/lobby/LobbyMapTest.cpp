// The tower map's options (language, sound), its back key and its doors to other services.
#include <string>
#include <vector>

#include "LobbyTestScene.h"
#include "core/CdkeyReward.h"
#include "core/ShenxiangPanel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/lobby/CGameCenter.h"
#include "ui/lobby/CMinimapUI.h"

namespace gs::test {
namespace {

const std::string kMap = "MinimapUI(Clone)/";

using LobbyMap = LobbyScene;

TEST_F(LobbyMap, ChoosingALanguageSwitchesTheCaptionsAndIsStored) {
    OpenMap();
    EXPECT_EQ(Text(kMap + "Board/Tower1/nameTag/Name"), "Verdant Spire");
    ASSERT_TRUE(Press(kMap + "TopBar/OptionBtn").ok);
    EXPECT_EQ(Text(kMap + "OptionPop/Wnd/LanguageRow/Label"), "Language");
    ASSERT_TRUE(Press(kMap + "OptionPop/Wnd/LanguageRow").ok);
    ASSERT_TRUE(Press(kMap + "LangPop/Wnd/Grid/German").ok);

    EXPECT_TRUE(Logged("On German Btn"));
    // The language is held in two places, CCommon and CDataBase, and the press has to change both.
    // If only one changed, the stored choice and the texts on screen could disagree.
    EXPECT_EQ(CCommon::language, enumLanguage::german);
    EXPECT_EQ(CDataBase::GetLanguage(), enumLanguage::german);
    // The test takes no step between the press and these checks, so captions already on screen
    // must be rewritten by the choice itself, including those in pops that are not open.
    EXPECT_EQ(Text(kMap + "Board/Tower1/nameTag/Name"), "Grüner Turm");
    EXPECT_EQ(Text(kMap + "Board/BossTowers/nameTag/Name"), CDataBase::GetText("towernameboss"));
    EXPECT_EQ(Text(kMap + "DifficultyPop/Wnd/Button_hard/Label"), "Schwer");
    EXPECT_EQ(Object(kMap + "OptionPop/Wnd/LanguageRow/Flag").RequireComponent<UISprite>().sprite,
              "flag_de");
    // Only the language list closes after a choice; the options below it stay open.
    StepSeconds(0.4);
    EXPECT_FALSE(Shown(kMap + "LangPop"));
    EXPECT_TRUE(Shown(kMap + "OptionPop"));

    PlayerPrefs::Open(PrefsFile().string());  // what reached the file
    EXPECT_EQ(PlayerPrefs::GetInt("language", -1), static_cast<int>(enumLanguage::german));
}

TEST_F(LobbyMap, TheSoundSwitchSetsTheMasterVolumeAndIsSavedForTheNextVisit) {
    OpenMap();
    EXPECT_EQ(CCommon::volume, 1);
    EXPECT_FLOAT_EQ(Audio::Device().MasterVolume(), 1);
    ASSERT_TRUE(Press(kMap + "TopBar/OptionBtn").ok);
    // The button is named after the state it shows: OnStateBtn is visible while sound is on, and
    // pressing it turns the sound off. OffStateBtn then takes its place.
    ASSERT_TRUE(Press(kMap + "OptionPop/Wnd/SoundRow/OnStateBtn").ok);
    EXPECT_EQ(CCommon::volume, 0);
    EXPECT_FLOAT_EQ(Audio::Device().MasterVolume(), 0);
    EXPECT_FALSE(Shown(kMap + "OptionPop/Wnd/SoundRow/OnStateBtn"));
    EXPECT_TRUE(Shown(kMap + "OptionPop/Wnd/SoundRow/OffStateBtn"));

    PlayerPrefs::Open(PrefsFile().string());  // only what was flushed survives this
    EXPECT_EQ(PlayerPrefs::GetInt("sound", -1), 0);
    // Both live values go back to 1 by hand while the stored setting stays 0. The 0 found after
    // coming back to the map can then only have come from the stored setting.
    Audio::Device().SetMasterVolume(1);
    CCommon::volume = 1;
    // Leaving for the title and returning makes the map apply its settings again.
    CModeControl::instance->Set("TitleMode");
    CModeControl::instance->Set("MinimapMode");
    Step();
    EXPECT_EQ(CCommon::volume, 0);
    EXPECT_FLOAT_EQ(Audio::Device().MasterVolume(), 0);

    ASSERT_TRUE(Press(kMap + "TopBar/OptionBtn").ok);
    ASSERT_TRUE(Press(kMap + "OptionPop/Wnd/SoundRow/OffStateBtn").ok);
    EXPECT_EQ(CCommon::volume, 1);
    EXPECT_FLOAT_EQ(Audio::Device().MasterVolume(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("sound", -1), 1);
}

TEST_F(LobbyMap, TheBackKeyClosesTheTopPopFirstThenReturnsToTheTitle) {
    OpenMap();
    ASSERT_TRUE(Press(kMap + "TopBar/OptionBtn").ok);
    ASSERT_TRUE(Press(kMap + "OptionPop/Wnd/LanguageRow").ok);
    auto* map = CMinimapUI::instance();
    ASSERT_NE(map, nullptr);

    // Each press of the key undoes one layer: first the language list, then the options, and last
    // the map itself.
    BackKey();
    EXPECT_TRUE(Logged("isActiveLangPop : True"));
    // The flags drop right with the key, before any step, while the pops are given half a second
    // to vanish. The next press therefore looks for the flag of the layer below.
    EXPECT_FALSE(map->isActiveLangPop);
    EXPECT_TRUE(map->isActiveOptionPop);
    StepSeconds(0.5);
    EXPECT_FALSE(Shown(kMap + "LangPop"));
    EXPECT_TRUE(Shown(kMap + "OptionPop"));

    BackKey();
    EXPECT_FALSE(map->isActiveOptionPop);
    StepSeconds(0.5);
    EXPECT_FALSE(Shown(kMap + "OptionPop"));
    EXPECT_EQ(Mode(), "MinimapMode");

    BackKey();
    EXPECT_EQ(Mode(), "TitleMode");
}

TEST_F(LobbyMap, CountersFollowTheProgressAndTheReportGuideTheMedals) {
    OpenMap();
    CCommon::curGold = Decimal::Parse("1234567");
    CCommon::curGem = 12345;
    StepSeconds(0.1);
    // Gold is compared with NumberToString's own result, so this test holds whatever short form
    // that gives, while the gem count is pinned to grouped digits.
    EXPECT_EQ(Text(kMap + "TopBar/Gold/Text"), CCommon::NumberToString(CCommon::curGold));
    EXPECT_EQ(Text(kMap + "TopBar/Gem/Text"), "12,345");
    EXPECT_FALSE(Shown(kMap + "Board/Palace/Guide"));

    CCommon::unlockLevel[0] = 2;  // one difficulty cleared: a report would give a medal
    // Makes sure that a report would really pay medals at this level; without that, the guide
    // would have no reason to appear.
    ASSERT_GT(CCommon::Reborn_GetMedal().total, 0);
    StepSeconds(0.1);
    EXPECT_TRUE(Shown(kMap + "Board/Palace/Guide"));
}

TEST_F(LobbyMap, ServicesWithoutTheirLayoutsSayLoudlyAndGrantNothing) {
    // OpenMap is not used here, because both templates have to be emptied after the map exists but
    // before its first step, which is when pops are made from them.
    Boot(false);
    CModeControl::instance->Set("MinimapMode");
    CMinimapUI* map = CMinimapUI::instance();
    ASSERT_NE(map, nullptr);
    map->shopPopTemplate = {};
    map->bossTowerPopTemplate = {};
    Step();  // the map's start makes no pop
    const int gems = CCommon::curGem;
    const std::pair<const char*, const char*> doors[] = {
        {"BottomBar/ShopBtn", "The shop is not available yet"},
        {"Board/BossTowers", "The boss-tower list is not available yet"},
    };
    for (const auto& [door, line] : doors) {
        // The buttons still accept the press; what is missing is only the pop behind them. Each
        // door must then log its own line and leave the gems and the active flags as they were.
        ASSERT_TRUE(Press(kMap + door).ok) << door;
        EXPECT_TRUE(Logged(line)) << door;
    }
    EXPECT_EQ(CCommon::curGem, gems);
    EXPECT_FALSE(CCommon::isActiveShopPop);
    EXPECT_FALSE(CCommon::isActiveBossTowerPop);
    // The rank button stays hidden because nobody has signed in to the game service.
    EXPECT_FALSE(Shown(kMap + "Board/GameService/RankBtn"));
}

TEST_F(LobbyMap, FreeGemsFiftyTimesADayAndAnAdvertCreditEveryTime) {
    // Stands in for the receiver of advert credits and just counts the calls.
    struct CountingCredits : AdvertCreditTarget {
        int added = 0;
        void AddDollar() override { ++added; }
    } credits;
    AdvertCreditTarget::Install(credits);
    OpenMap();
    const int gems = CCommon::curGem;
    ASSERT_TRUE(Press(kMap + "BottomBar/FreeGemBtn").ok);
    EXPECT_EQ(CCommon::curGem, gems + 20);
    EXPECT_EQ(OffLineReward::free_gem_limit, 1);
    EXPECT_EQ(credits.added, 1);
    PlayerPrefs::Open(PrefsFile().string());  // the reward saved the count with it
    EXPECT_EQ(PlayerPrefs::GetInt("FREE_GEM_LIMIT2", -1), 1);

    // Sets the day's count straight to its limit instead of pressing 49 more times. The next press
    // gives no gems, so the total stays at 20 above the start and the count at 50, but the advert
    // credit still rises to 2.
    OffLineReward::free_gem_limit = 50;
    ASSERT_TRUE(Press(kMap + "BottomBar/FreeGemBtn").ok);
    EXPECT_EQ(CCommon::curGem, gems + 20);
    EXPECT_EQ(OffLineReward::free_gem_limit, 50);
    EXPECT_EQ(credits.added, 2);
    // The target is a local object, so it has to be taken out before the test returns and destroys
    // it.
    AdvertCreditTarget::Uninstall(credits);
}

TEST_F(LobbyMap, TheStatuePanelTakesTheLobbyInputUntilItCloses) {
    OpenMap();
    ASSERT_TRUE(Press(kMap + "BottomBar/StatueBtn").ok);
    ASSERT_NE(ShenxiangPanel::instance, nullptr);
    EXPECT_TRUE(ShenxiangPanel::instance->panelShown);
    EXPECT_TRUE(Shown(kMap + "InputShield"));

    ShenxiangPanel::instance->OnClose();
    // The shield is checked only after 0.6 s, which gives the panel time to close.
    StepSeconds(0.6);
    EXPECT_FALSE(Shown(kMap + "InputShield"));
    UIRoot& root = *UIRoot::Find(GetWorld());
    // This is a point on tower 1. The hit test must return the tower itself, which proves that
    // nothing invisible is left over the lobby to swallow touches.
    const PointF onTower = root.Camera().WorldToScreen({-230, -250});
    EXPECT_EQ(root.Events().HitTest(onTower), GetWorld().Find(kCamera + kMap + "Board/Tower1"));
}

TEST_F(LobbyMap, WithoutTheGiftBoxItsPanelsLeaveTheLobbyUsable) {
    OpenMap();
    for (const char* door : {"BottomBar/OnlineBtn", "BottomBar/MailBtn"}) {
        ASSERT_TRUE(Press(kMap + door).ok) << door;
        // A shield raised for a panel that never opens would have nothing to lower it and would
        // block the whole lobby, so it must not appear at all.
        EXPECT_FALSE(Shown(kMap + "InputShield")) << door;
    }
    ASSERT_TRUE(Press(kMap + "TopBar/OptionBtn").ok);
    ASSERT_TRUE(Press(kMap + "OptionPop/Wnd/GiftCodeRow").ok);
    EXPECT_FALSE(Shown(kMap + "InputShield"));
}

TEST_F(LobbyMap, TheGameServiceSignsInAndShowsTheLocalRecordAndTheAchievements) {
    // The record and the achievement are stored before the map opens, so the lists have to read
    // them from the saved data.
    PlayerPrefs::SetInt("MAX_FLOOR", 37);
    PlayerPrefs::SetInt("HIGH_SCORE", 1234);
    CGameCenter::UnlockAchievement("seal");
    OpenMap();
    EXPECT_FALSE(Shown(kMap + "Board/GameService/RankBtn"));

    ASSERT_TRUE(Press(kMap + "Board/GameService/LogInBtn").ok);
    StepSeconds(0.1);
    EXPECT_FALSE(Shown(kMap + "Board/GameService/LogInBtn"));
    EXPECT_TRUE(CMinimapUI::instance()->isLogIn);
    ASSERT_TRUE(Press(kMap + "Board/GameService/RankBtn").ok);
    // The ranking and the achievements use the same pop and the same row names, so this path
    // serves both halves of the test.
    const std::string rows = "GameServicePop(Clone)/Wnd/Rows/";
    EXPECT_EQ(Text("GameServicePop(Clone)/Wnd/TitleBg/Title"),
              CDataBase::GetText("uiinfinitylobbyleaderboard"));
    EXPECT_EQ(Text(rows + "Row0/Value"), "37");
    EXPECT_EQ(Text(rows + "Row1/Value"), "1,234");
    // The record has just two entries, the floor and the score, and the rows left over must be
    // hidden.
    EXPECT_FALSE(Shown(rows + "Row2"));

    // The first list is closed and one step passes before the second opens, so the rows read below
    // belong to the achievements.
    ASSERT_TRUE(Press("GameServicePop(Clone)/Wnd/CloseBtn").ok);
    Step();
    ASSERT_TRUE(Press(kMap + "Board/GameService/AchieveBtn").ok);
    EXPECT_EQ(Text(rows + "Row0/Name"), CDataBase::GetText("achievementseal"));
    EXPECT_TRUE(Shown(rows + "Row0/Done"));
    EXPECT_FALSE(Shown(rows + "Row0/Lock"));
    // Only "seal" was unlocked, so a row further down still shows its lock.
    EXPECT_TRUE(Shown(rows + "Row6/Lock"));
    BackKey();  // closes the list, not the map
    Step();
    EXPECT_FALSE(Shown("GameServicePop(Clone)"));
    EXPECT_EQ(Mode(), "MinimapMode");
}

TEST_F(LobbyMap, AServicePopIsMadeFromItsLayoutOpenedAndClosedByTheBackKey) {
    // The layout below names its component by this string, so the type has to be registered before
    // the pop is made from it.
    ComponentRegistry::Register<ServicePopProbe>("ServicePopProbe");
    Boot(false);
    CModeControl::instance->Set("MinimapMode");
    CMinimapUI* map = CMinimapUI::instance();
    ASSERT_NE(map, nullptr);
    // The template must be in place before the first step, because a pop is made from it only when
    // the map starts.
    map->shopPopTemplate = Prefab::Parse(
        R"({"name": "ShopPop", "components": [{"type": "ServicePopProbe"}]})", "ui/Test/ShopPop");
    Step();  // the map's start makes the pop
    ASSERT_FALSE(Shown(kMap + "ShopPop(Clone)"));

    ASSERT_TRUE(Press(kMap + "BottomBar/ShopBtn").ok);
    auto* pop = Object(kMap + "ShopPop(Clone)").GetComponent<ServicePopProbe>();
    EXPECT_TRUE(Shown(kMap + "ShopPop(Clone)"));
    EXPECT_TRUE(CCommon::isActiveShopPop);
    BackKey();
    // The probe records the calls it receives. Opening the shop gives SetActivePop and the back
    // key gives OnCloseBtn, and the exact list also rules out a repeated call.
    EXPECT_EQ(pop->heard, (std::vector<std::string>{"SetActivePop", "OnCloseBtn"}));
    EXPECT_EQ(Mode(), "MinimapMode");
}

}  // namespace
}  // namespace gs::test
