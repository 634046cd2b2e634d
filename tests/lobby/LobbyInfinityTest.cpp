// The infinity-tower lobby: the local record, its tabs, the start of the endless tower, the shop
// and the back key; and the bests the game service keeps.
#include <string>
#include <vector>

#include "LobbyTestScene.h"
#include "ui/lobby/CGameCenter.h"
#include "ui/lobby/CInfinityTowerLobbyUI.h"

namespace gs::test {
namespace {

const std::string kLobby = "LobbyUI(Clone)/";

class LobbyInfinity : public LobbyScene {
  protected:
    // Goes in through the map as a player would. Tower 1 must be at level 2 before the press,
    // since at level 1 the infinity button refuses it.
    void OpenLobby() {
        OpenMap();
        CCommon::unlockLevel[0] = 2;
        StepSeconds(0.2);  // the map opens the infinity tower
        ASSERT_TRUE(Press("MinimapUI(Clone)/Board/Infinity").ok);
        Step();
        ASSERT_EQ(Mode(), "InfinityTowerMode");
    }
    // Reads the three captions in the order rank, wave, score; the expected lists below rely on
    // that order.
    std::vector<std::string> Record() {
        return {Text(kLobby + "Board/MyRecord/Rank"), Text(kLobby + "Board/MyRecord/Wave/Text"),
                Text(kLobby + "Board/MyRecord/Score")};
    }
};

TEST_F(LobbyInfinity, AFreshPlayerSeesAZeroRecordAndTheTabsChangeNothingInIt) {
    OpenLobby();
    EXPECT_TRUE(Logged("Dungeon Lobby Start"));
    EXPECT_EQ(Record(), (std::vector<std::string>{"0", "0", "0"}));
    EXPECT_EQ(Text(kLobby + "Board/GameStartBtn/Label"),
              CDataBase::GetText("uiinfinitylobbygamestart"));
    EXPECT_EQ(Text(kLobby + "Board/AllTimeTab/Label"),
              CDataBase::GetText("uiinfinitylobbyalltime"));
    EXPECT_FALSE(Shown(kLobby + "Board/GridAll/rankingItem_1"));

    // The values are stored while the lobby is already open, so the tab press has to bring them
    // onto the screen. The rank caption then shows MAX_FLOOR and the score caption HIGH_SCORE,
    // while the wave stays 0.
    PlayerPrefs::SetInt("MAX_FLOOR", 42);
    PlayerPrefs::SetInt("HIGH_SCORE", 861);
    CInfinityTowerLobbyUI* lobby = CInfinityTowerLobbyUI::instance();
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(Press(kLobby + "Board/AllTimeTab").ok);
    EXPECT_EQ(lobby->lbTimeSpan, enumGameCenterLeaderboardTimeSpan::allTime);
    const std::vector<std::string> allTime = Record();
    ASSERT_TRUE(Press(kLobby + "Board/WeeklyTab").ok);
    EXPECT_EQ(lobby->lbTimeSpan, enumGameCenterLeaderboardTimeSpan::week);
    // Switching the time span moves lbTimeSpan but must leave the same local record on both tabs.
    EXPECT_EQ(Record(), allTime);
    EXPECT_EQ(allTime, (std::vector<std::string>{"42", "0", "861"}));
}

TEST_F(LobbyInfinity, StartEntersTheBattleOnNormalTwoSecondsLaterAndBackGoesToTheMap) {
    OpenLobby();
    EXPECT_EQ(CCommon::curTowerIdx, 6);
    ASSERT_TRUE(Press(kLobby + "Board/GameStartBtn").ok);
    StepSeconds(1.9);
    EXPECT_EQ(battle_->inits, 0);
    StepSeconds(0.2);
    EXPECT_EQ(battle_->inits, 1);
    // There is no difficulty pop on this path; starting from the lobby sets normal by itself.
    EXPECT_EQ(CCommon::difficulty, enumDifficulty::normal);

    // Jumps from the battle straight back to the lobby, so that the back key can be tried from
    // there.
    CModeControl::instance->Set("InfinityTowerMode");
    Step();
    BackKey();
    Step();
    EXPECT_EQ(Mode(), "MinimapMode");
}

TEST_F(LobbyInfinity, TheBackKeyWithTheShopOpenClosesOnlyTheShop) {
    OpenLobby();
    ASSERT_TRUE(Press(kLobby + "Board/ShopBtn").ok);
    EXPECT_TRUE(CCommon::isActiveShopPop);
    StepSeconds(0.3);
    ASSERT_TRUE(Shown(kLobby + "ShopPop(Clone)"));
    BackKey();
    Step();
    // The flag is already down one step after the key, while the pop itself gets another 0.3 s to
    // disappear. That is why the two are checked at different moments.
    EXPECT_FALSE(CCommon::isActiveShopPop);
    EXPECT_EQ(Mode(), "InfinityTowerMode");
    StepSeconds(0.3);
    EXPECT_FALSE(Shown(kLobby + "ShopPop(Clone)"));
    // With the shop closed, the same key now leaves the lobby.
    BackKey();
    Step();
    EXPECT_EQ(Mode(), "MinimapMode");
}

TEST_F(LobbyInfinity, TheBestScoreOnlyGrowsAndAchievementsAreKeptOnce) {
    OpenMap();
    CGameCenter::SummitScore(10);  // a battle that reached floor 5
    CGameCenter::SummitScore(6);   // a later one that reached floor 4
    // The default of -1 tells a missing key from a stored score. The later 6 must not replace the
    // 10.
    EXPECT_EQ(PlayerPrefs::GetInt("HIGH_SCORE", -1), 10);

    CGameCenter::UnlockAchievement("bosstower");
    CGameCenter::UnlockAchievement("bosstower");
    // An unknown id is only logged. The stored string checked below must hold neither this id nor
    // a second "bosstower".
    CGameCenter::UnlockAchievement("no_such_thing");
    EXPECT_TRUE(CGameCenter::IsUnlocked("bosstower"));
    EXPECT_FALSE(CGameCenter::IsUnlocked("seal"));
    EXPECT_TRUE(Logged("Unknown achievement: no_such_thing"));
    PlayerPrefs::Open(PrefsFile().string());  // what reached the file
    EXPECT_EQ(PlayerPrefs::GetString("ACHIEVEMENTS", ""), "bosstower");
}

}  // namespace
}  // namespace gs::test
