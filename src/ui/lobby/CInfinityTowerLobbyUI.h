#pragma once
// The infinity-tower lobby, the screen of the infinity-tower mode: the player's own record (best
// floor and best score), gold and gems, the two ranking tabs, the shop, the game service's
// leaderboard and achievements, and the start of the endless tower (on normal, through the
// loading overlay two seconds later). The back key closes the shop, else goes back to the map.
#include <vector>

#include "engine/resources/PrefabRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/util/Decimal.h"

namespace gs {

class UILabel;

enum class enumGameCenterLeaderboardTimeSpan : int { allTime = 0, week = 1 };

class CInfinityTowerLobbyUI : public Component {
  public:
    static constexpr int kRankRows = 25;
    static constexpr double kRefreshPeriod = 0.1;
    static constexpr double kBattleDelay = 2.0;

    // The live screen, at "UI Root/Camera/LobbyUI(Clone)"; none when it does not exist.
    static CInfinityTowerLobbyUI* instance();

    ComponentRef<UILabel> goldText, gemText;
    ObjectRef gridAll, gridWeek;  // rows "rankingItem_1" ... "rankingItem_25", hidden
    std::vector<ObjectRef> allRankObj, weekRankObj;
    ComponentRef<UILabel> myRankTxt, myWaveTxt, myScoreTxt;
    enumGameCenterLeaderboardTimeSpan lbTimeSpan = enumGameCenterLeaderboardTimeSpan::week;
    PrefabRef shopPopTemplate;  // the battle screens' shop pop (ui/Battle/ShopPop)
    ObjectRef shopPop;
    ComponentRef<UILabel> leaderbordTitleTxt, myRecordTitleTxt, rankCategoryTxt, scoreCategoryTxt,
        gameStartBtnTxt;
    std::vector<ComponentRef<UILabel>> alltimeBtnTxt, weeklyBtnTxt;

    void GetScores();
    void SetMyRank(int _rank, int _wave, const Decimal& _score);
    void UpdateUI();
    void SetLanguage();
    void OnAllTimeRankTabBtn();
    void OnWeeklyRankTabBtn();
    void OnGameStartBtn();
    void OnBackBtn();
    void OnRankBtn();
    void OnAchieveBtn();
    void OnShopPopBtn();
    void GoGameMode();

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    void FindRankRows(const ObjectRef& grid, std::vector<ObjectRef>& rows);
    void OnBackKey();
};

}  // namespace gs
