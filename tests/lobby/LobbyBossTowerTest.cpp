// The tower map's boss-tower button opens the same list the battle HUD shows: its back key closes
// the list before it leaves the map, and a ready row enters the battle.
#include <string>

#include "LobbyTestScene.h"
#include "core/TickTime.h"
#include "ui/battle/CBossTowerListItem.h"

namespace gs::test {
namespace {

const std::string kList = "MinimapUI(Clone)/BossTowerListPop(Clone)";
const std::string kRow = kList + "/Wnd/List/Content/Grid/BossTowerListItem7";
constexpr int64_t kNow = 639'000'000'000'000'000;

class LobbyBossTower : public LobbyScene {
  protected:
    void SetUp() override {
        LobbyScene::SetUp();
        TickTime::SetClock([] { return kNow; });
    }
    void TearDown() override {
        TickTime::SetClock({});
        LobbyScene::TearDown();
    }
    void OpenList() {
        OpenMap();
        ASSERT_TRUE(Press("MinimapUI(Clone)/Board/BossTowers").ok);
        Step();
    }
};

TEST_F(LobbyBossTower, TheBackKeyClosesTheListBeforeItLeavesTheMap) {
    OpenList();
    EXPECT_TRUE(Shown(kList));
    EXPECT_TRUE(CCommon::isActiveBossTowerPop);
    BackKey();
    EXPECT_FALSE(CCommon::isActiveBossTowerPop);
    StepSeconds(0.25);
    EXPECT_FALSE(Shown(kList));
    EXPECT_EQ(Mode(), "MinimapMode");
    BackKey();
    Step();
    EXPECT_EQ(Mode(), "TitleMode");
}

TEST_F(LobbyBossTower, AReadyRowEntersTheBattleTwoSecondsLaterWithItsCoolDownStarted) {
    OpenList();
    EXPECT_EQ(Object(kRow).RequireComponent<CBossTowerListItem>().towerStat,
              BossTowerStat::BTS_ENABLE);
    ASSERT_TRUE(Press(kRow).ok);
    EXPECT_TRUE(Shown("LoadingUI(Clone)"));
    StepSeconds(1.9);
    EXPECT_EQ(battle_->inits, 0);
    StepSeconds(0.2);
    EXPECT_EQ(battle_->inits, 1);
    EXPECT_EQ(Mode(), "GameMode");
    EXPECT_EQ(CCommon::curTowerIdx, 7);
    EXPECT_EQ(CCommon::coolTime[0][7],
              Decimal(kNow) + Decimal(3600) * Decimal(TickTime::kTicksPerSecond));
    EXPECT_FALSE(CCommon::isActiveBossTowerPop);  // the list went with the map
}

}  // namespace
}  // namespace gs::test
