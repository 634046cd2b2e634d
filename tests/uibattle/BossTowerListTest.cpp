// The boss-tower list as the battle HUD opens it: the rows' states and count-down, the rewards
// they list, entering a tower (its cool-down starts, the battle reloads) and the gem reset pop-up.
#include <string>

#include "BattleScreenTest.h"
#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "ui/battle/CBossTowerListItem.h"
#include "ui/battle/CBossTowerListPop.h"
#include "ui/battle/CBossTowerResetPop.h"
#include "ui/battle/CGamePopManager.h"
#include "ui/lobby/LobbyServices.h"

namespace gs::test {
namespace {

// The list hangs below the HUD and is reached with the HUD helpers. The reset pop-up is a sibling
// of the HUD under the camera, so its path starts at the world's root.
constexpr std::string_view kList = "BossTowerListPop(Clone)";
constexpr std::string_view kResetPop = "UI Root/Camera/BossTowerResetPop(Clone)";
constexpr int64_t kTicksPerSecond = TickTime::kTicksPerSecond;

// Replaces the fixed clock with one the tests move by hand through now_. Stepping frames does not
// advance it, so cool-down ends can be compared exactly.
class BossTowerListTest : public BattleScreenTest {
  protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        // Has to come after the base SetUp, which installs its own clock. The function holds this
        // fixture's pointer, and the base TearDown removes it before the fixture is gone.
        TickTime::SetClock([this] { return now_; });
        CCommon::boostExpTime = 1000;  // running: the HUD spends no gems renewing it
    }
    void TearDown() override {
        // A test may have left a hook here that refers to one of its local variables, so it must
        // not outlive that test.
        LobbyServices::bannerMode = nullptr;
        BattleScreenTest::TearDown();
    }

    // The HUD of a battle of tower 0 with its list opened by its button and its rows made.
    void OpenList() {
        // The button opens the list, and the rows can be looked up after the next frame.
        EnterHud();
        ASSERT_TRUE(Press("Side/BossTowerBtn").ok);
        Step();
    }
    // The number in a row's name is the tower's index in the table, not its position in the list.
    static std::string Row(int tower, std::string_view part = "") {
        std::string path =
            std::string(kList) + "/Wnd/List/Content/Grid/BossTowerListItem" + std::to_string(tower);
        return part.empty() ? path : path + "/" + std::string(part);
    }
    CBossTowerListItem& Item(int tower) {
        return Hud(Row(tower)).RequireComponent<CBossTowerListItem>();
    }
    // Tower `tower` closed for `seconds` more from now.
    void CoolFor(int tower, int64_t seconds) {
        // Cool-downs are stored as the absolute tick at which the tower is ready, not as a
        // remaining time. The first index stays 0 in these tests, including the one that starts on
        // hard difficulty.
        CCommon::coolTime[0][static_cast<size_t>(tower)] =
            Decimal(now_ + seconds * kTicksPerSecond);
    }
    GameObject* ResetPop() { return GetWorld().Find(kResetPop); }
    // Press would put the HUD's path in front, which does not lead to this pop-up.
    UiCommandResult PressReset(std::string_view button) {
        return PressAtPath(GetWorld(), std::string(kResetPop) + "/Wnd/" + std::string(button));
    }
    void Back() { UIRoot::Find(GetWorld())->Events().Key(UiKey::Back); }

    // Starts at the base fixture's time; each test gets a new fixture, so earlier moves of the
    // clock do not carry over.
    int64_t now_ = kFixedTicks;
};

TEST_F(BossTowerListTest, OneRowPerTimedTowerEachInTheStateOfItsUnlockAndCoolDown) {
    // An unlock level of 0 locks the row, while 1 and 2 both leave it open. Tower 10 is open too,
    // but its 3600 + 300 + 7 = 3907 seconds of cool-down put it in the waiting state.
    CCommon::unlockLevel[8] = 1;
    CCommon::unlockLevel[9] = 0;
    CCommon::unlockLevel[10] = 2;
    CoolFor(10, 3600 + 5 * 60 + 7);
    OpenList();

    size_t rows = 0;
    // Towers without a time limit get no row, so the expected count comes from the table.
    for (const CTowerData& tower : CDataBase::tower()) rows += tower.timeLimit > 0 ? 1 : 0;
    EXPECT_EQ(Hud(std::string(kList) + "/Wnd/List/Content/Grid").Children().size(), rows);
    EXPECT_EQ(Text(std::string(kList) + "/Wnd/Title"), CDataBase::GetText("uipopbosstowerlist"));
    EXPECT_EQ(Text(Row(8, "Name")), CDataBase::GetText("bosstowername2"));

    struct Case {
        int tower;
        BossTowerStat stat;
        const char* view;
    };
    const Case cases[] = {{7, BossTowerStat::BTS_ENABLE, "Enable"},  // open, no cool-down tick
                          {8, BossTowerStat::BTS_ENABLE, "Enable"},
                          {9, BossTowerStat::BTS_LOCK, "Locked"},
                          {10, BossTowerStat::BTS_TIME, "Time"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tower);
        EXPECT_EQ(Item(c.tower).towerStat, c.stat);
        // Exactly one of the three views may be visible, so the other two are checked as hidden.
        for (const char* view : {"Enable", "Time", "Locked"})
            EXPECT_EQ(Shown(Row(c.tower, view)), view == std::string(c.view)) << view;
        // A cooling row must stay pressable, because pressing it is what opens the reset pop-up.
        EXPECT_EQ(Hud(Row(c.tower)).RequireComponent<UIButton>().Interactable(),
                  c.stat != BossTowerStat::BTS_LOCK);
    }
    EXPECT_FALSE(Press(Row(9)).ok);  // a locked row cannot be pressed

    EXPECT_EQ(Text(Row(10, "Time/Clock")), "01:05:07");
    // The gauge shows the share of the wait still left: 3907 of tower 10's full 7200 seconds,
    // about 0.54.
    EXPECT_NEAR(Gauge(Row(10, "Time/Gauge")).Value(), 3907.0f / 7200.0f, 1e-4);
    // Takes 3900 of the 3907 seconds away. The row reads the new time on the following frame,
    // hence the Step.
    now_ += (3600 + 5 * 60) * kTicksPerSecond;
    Step();
    EXPECT_EQ(Text(Row(10, "Time/Clock")), "00:00:07");
    // Lands exactly on the stored tick: a tower is ready at that moment, not one tick later.
    now_ += 7 * kTicksPerSecond;
    Step();
    EXPECT_EQ(Item(10).towerStat, BossTowerStat::BTS_ENABLE);
}

TEST_F(BossTowerListTest, RowsListTheFirstClearRewardsUntilClearedThenTheRepeatOnes) {
    CCommon::unlockLevel[13] = 3;  // cleared
    OpenList();
    struct Case {
        int tower;
        std::vector<std::string> icons;
        std::vector<float> widths;
    };
    // A first clear puts an artifact or a hero in front of the gems and coins. A cleared tower
    // lists two rewards, and its third slot falls back to the empty sprite with no width.
    const Case cases[] = {
        {8, {"artifact_bible", "gem", "coin"}, {48, 30, 30}},  // locked: still its first clear
        {10, {"hero_paladin", "gem", "coin"}, {52, 30, 30}},
        {13, {"gem", "coin", "empty"}, {30, 30, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tower);
        const CTowerData& data = CDataBase::GetTowerByIdx(c.tower);
        for (int n = 1; n <= 3; ++n) {
            const auto& icon = Hud(Row(c.tower, "bg/reward/reward_" + std::to_string(n) + "/icon"))
                                   .RequireComponent<UISprite>();
            EXPECT_EQ(icon.sprite, c.icons[static_cast<size_t>(n - 1)]);
            EXPECT_EQ(icon.size.x, c.widths[static_cast<size_t>(n - 1)]);
        }
        // Gems move to the first slot when no artifact or hero takes it, which is the case for the
        // cleared tower 13.
        const int gemSlot = c.icons[0] == "gem" ? 1 : 2;
        // The repeat reward has its own gem amount in the table.
        const int gems = c.tower == 13 ? data.cleard_rewardGem : data.rewardGem;
        EXPECT_EQ(Text(Row(c.tower, "bg/reward/reward_" + std::to_string(gemSlot) + "/Label")),
                  "X" + CCommon::NumberToIntString(gems));
        // An artifact or hero carries no amount, so the first label is blank exactly when gems are
        // in slot 2.
        EXPECT_EQ(Text(Row(c.tower, "bg/reward/reward_1/Label")).empty(), gemSlot == 2);
    }
    // The blank third slot is not counted as a reward.
    EXPECT_EQ(Item(13).rewardCnt, 2);
}

TEST_F(BossTowerListTest, EnteringAReadyTowerStartsItsCoolDownAndReloadsTheBattle) {
    // Set to hard so that finding easy after the entry proves the entry changed it.
    CCommon::difficulty = enumDifficulty::hard;
    OpenList();
    ASSERT_TRUE(Press(Row(7)).ok);
    EXPECT_NE(GetWorld().Find("UI Root/Camera/LoadingUI(Clone)"), nullptr);
    // The two waits bracket the change of tower: still 0 after 1.9 seconds, already 7 after 2.1.
    StepSeconds(1.9);
    EXPECT_EQ(CCommon::curTowerIdx, 0);
    StepSeconds(0.2);

    EXPECT_EQ(CCommon::curTowerIdx, 7);
    EXPECT_EQ(CCommon::difficulty, enumDifficulty::easy);
    // Entering closes tower 7 for an hour. The clock has stood still since the press, so the tick
    // matches exactly.
    const Decimal ready = Decimal(now_ + 3600 * kTicksPerSecond);
    EXPECT_EQ(CCommon::coolTime[0][7], ready);
    EXPECT_TRUE(CCommon::isBossTower());  // the battle was built again, for tower 7
    EXPECT_GT(CCommon::bossTowerTimeLimit, 0);
    EXPECT_FALSE(CCommon::isActiveBossTowerPop);

    // Wiping the value in memory first means the expected tick can come back only from the save.
    CCommon::coolTime[0][7] = 0;
    CCommon::Load();  // the entry was saved
    EXPECT_EQ(CCommon::coolTime[0][7], ready);
}

TEST_F(BossTowerListTest, ResetPriceIsOneGemPlusOnePerFullTenMinutesLeft) {
    // 7140 seconds hold 11 full blocks of 600, so the price is 12. At 599 there is none and it is
    // 1, at 600 there is one and it is 2. A negative rest costs the same as none.
    const std::pair<float, int> cases[] = {{7140, 12}, {599, 1},     {600, 2},
                                           {0, 1},     {3599.9f, 6}, {-5, 1}};
    for (const auto& [seconds, gems] : cases)
        EXPECT_EQ(CBossTowerResetPop::ResetPrice(seconds), gems) << seconds;
}

TEST_F(BossTowerListTest, ResetPopChargesItsPriceOnlyWhenTheGemsCoverIt) {
    int banner = 0;
    LobbyServices::bannerMode = [&banner](int mode) { banner = mode; };
    // 7140 seconds left make the price 12, and 11 gems are just one short.
    CoolFor(7, 3600 + 59 * 60);
    CCommon::curGem = 11;
    OpenList();
    ASSERT_TRUE(Press(Row(7)).ok);
    ASSERT_NE(ResetPop(), nullptr);
    const auto& reset = ResetPop()->RequireComponent<CBossTowerResetPop>();
    EXPECT_EQ(reset.price, 12);
    EXPECT_EQ(banner, 1);
    const UILabel& price =
        GetWorld().Find(std::string(kResetPop) + "/Wnd/Price")->RequireComponent<UILabel>();
    EXPECT_EQ(price.Text(), "12");
    EXPECT_EQ(price.color, kRed);
    EXPECT_EQ(LabelTextAtPath(GetWorld(), std::string(kResetPop) + "/Wnd/Time").text,
              CDataBase::GetText("uipoptowerresetleftime") + "01:59:00");

    ASSERT_TRUE(PressReset("OkBtn").ok);  // too few gems: nothing
    StepSeconds(0.5);
    EXPECT_EQ(CCommon::curGem, 11);
    EXPECT_TRUE(reset.isPopActive);
    EXPECT_NE(ResetPop(), nullptr);

    CCommon::curGem = 20;
    ASSERT_TRUE(PressReset("OkBtn").ok);
    // The pop-up is still present while it closes, so its button can be pressed again. A second
    // charge would not fit into the 8 gems left, so the check that follows also guards against a
    // negative balance.
    ASSERT_TRUE(PressReset("OkBtn").ok);  // a second press while it closes takes nothing
    EXPECT_EQ(CCommon::curGem, 8);
    EXPECT_EQ(CCommon::coolTime[0][7], Decimal::Zero);
    // The open list behind the pop-up picks up the cleared cool-down on its next frame.
    Step();
    EXPECT_EQ(Item(7).towerStat, BossTowerStat::BTS_ENABLE);
    StepSeconds(0.5);
    EXPECT_EQ(ResetPop(), nullptr);
    EXPECT_EQ(banner, 0);
    // Zeroed before loading, so 8 gems afterwards show that the payment was saved.
    CCommon::curGem = 0;
    CCommon::Load();
    EXPECT_EQ(CCommon::curGem, 8);
}

TEST_F(BossTowerListTest, ACoolDownThatEndsWhileThePopIsOpenCostsNothing) {
    CoolFor(7, 60);
    CCommon::curGem = 5;
    OpenList();
    ASSERT_TRUE(Press(Row(7)).ok);
    // The 5 gems would cover the price, so only the expired time can explain that nothing is
    // charged. No frame is stepped between the clock's move and the press, so the check has to
    // happen on the press itself.
    now_ += 61 * kTicksPerSecond;
    ASSERT_TRUE(PressReset("OkBtn").ok);
    EXPECT_EQ(CCommon::curGem, 5);
    EXPECT_FALSE(ResetPop()->RequireComponent<CBossTowerResetPop>().isPopActive);
}

TEST_F(BossTowerListTest, BackKeyClosesTheResetPopFirstThenTheList) {
    CoolFor(7, 600);
    OpenList();
    ASSERT_TRUE(Press(Row(7)).ok);
    Back();
    // The flag drops at once, but the object stays until its closing has run; that is why it can
    // still be looked up here.
    EXPECT_FALSE(ResetPop()->RequireComponent<CBossTowerResetPop>().isPopActive);
    EXPECT_TRUE(CCommon::isActiveBossTowerPop);

    Back();  // the closing pop-up passes the key on
    EXPECT_FALSE(CCommon::isActiveBossTowerPop);
    // Both need time to close before the pop-up is gone and the list is hidden.
    StepSeconds(0.5);
    EXPECT_EQ(ResetPop(), nullptr);
    EXPECT_FALSE(Shown(kList));
    // The key went to the list, not to the pop-up that leaves the battle.
    EXPECT_FALSE(CGameUI::instance()->Owner().RequireComponent<CGamePopManager>().isActiveMenuPop);

    ASSERT_TRUE(Press("Side/BossTowerBtn").ok);  // opens again, and its close button closes it
    Step();
    EXPECT_TRUE(Shown(kList));
    ASSERT_TRUE(Press(std::string(kList) + "/Wnd/CloseBtn").ok);
    EXPECT_FALSE(CCommon::isActiveBossTowerPop);
}

}  // namespace
}  // namespace gs::test
