/*
 * Runs the lobby screen of the infinity tower: it shows the player's stored records and current
 * money, and leads on to the battle, the minimap, the service screens and the shop. Start prepares
 * the rows, records, shop pop and texts, then sets a timer that keeps the gold and gem labels
 * current. Button messages arrive through OnMessage and the handler table, while the back key
 * takes its own path through OnBackKey. Leaving the screen goes through RequestMode.
 */
#include "ui/lobby/CInfinityTowerLobbyUI.h"

#include <string>
#include <utility>

#include "core/CCommon.h"
#include "core/CUiManager.h"
#include "data/CDataBase.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/util/Log.h"
#include "engine/util/NumberFormat.h"
#include "ui/lobby/CGameCenter.h"
#include "ui/lobby/ModeRequest.h"
#include "ui/lobby/ScreenHandlers.h"
#include "ui/lobby/ServicePops.h"

namespace gs {
namespace {

// Each string is the message name that leads to the method beside it, so a button's message and
// its entry here must agree.
const ScreenHandler<CInfinityTowerLobbyUI> kHandlers[] = {
    {"OnAllTimeRankTabBtn", &CInfinityTowerLobbyUI::OnAllTimeRankTabBtn},
    {"OnWeeklyRankTabBtn", &CInfinityTowerLobbyUI::OnWeeklyRankTabBtn},
    {"OnGameStartBtn", &CInfinityTowerLobbyUI::OnGameStartBtn},
    {"OnBackBtn", &CInfinityTowerLobbyUI::OnBackBtn},
    {"OnRankBtn", &CInfinityTowerLobbyUI::OnRankBtn},
    {"OnAchieveBtn", &CInfinityTowerLobbyUI::OnAchieveBtn},
    {"OnShopPopBtn", &CInfinityTowerLobbyUI::OnShopPopBtn},
};

void SetLabel(const ComponentRef<UILabel>& label, const std::string& text) {
    if (UILabel* widget = label.Get()) widget->SetText(text);
}

}  // namespace

// The screen is looked up on each call instead of being kept in a static pointer, so there is none
// to reset when the screen goes away. Callers must expect nullptr, both without a world and
// without this screen.
CInfinityTowerLobbyUI* CInfinityTowerLobbyUI::instance() {
    World* world = World::Current();
    GameObject* screen = world != nullptr ? world->Find("UI Root/Camera/LobbyUI(Clone)") : nullptr;
    return screen != nullptr ? screen->GetComponent<CInfinityTowerLobbyUI>() : nullptr;
}

void CInfinityTowerLobbyUI::Fields(FieldVisitor& fields) {
    fields("lbTimeSpan", lbTimeSpan);
    fields("goldText", goldText)("gemText", gemText)("gridAll", gridAll)("gridWeek", gridWeek);
    fields("myRankTxt", myRankTxt)("myWaveTxt", myWaveTxt)("myScoreTxt", myScoreTxt);
    fields("shopPopTemplate", shopPopTemplate)("leaderbordTitleTxt", leaderbordTitleTxt);
    fields("alltimeBtnTxt", alltimeBtnTxt)("weeklyBtnTxt", weeklyBtnTxt);
    fields("myRecordTitleTxt", myRecordTitleTxt)("rankCategoryTxt", rankCategoryTxt);
    fields("scoreCategoryTxt", scoreCategoryTxt)("gameStartBtnTxt", gameStartBtnTxt);
}

bool CInfinityTowerLobbyUI::OnMessage(MessageId id, const MessageArg& arg) {
    return RunScreenHandler(*this, id, kHandlers) || Component::OnMessage(id, arg);
}

void CInfinityTowerLobbyUI::Awake() {
    // The handler goes to OnBackKey and not straight to OnBackBtn, so that an open shop is closed
    // before the lobby is left.
    if (UIRoot* root = UIRoot::Above(Owner()))
        root->Events().PushBackHandler(*this, [this] { OnBackKey(); });
}

void CInfinityTowerLobbyUI::Start() {
    FindRankRows(gridAll, allRankObj);
    FindRankRows(gridWeek, weekRankObj);
    GetScores();
    // The pop is made along with the screen; OnShopPopBtn and OnBackKey later open and close this
    // same object.
    shopPop = MakeServicePop(GetWorld(), Owner(), shopPopTemplate);
    Log::Write("Dungeon Lobby Start");
    SetLanguage();
    // The first refresh comes one kRefreshPeriod after Start, not at once.
    InvokeRepeating(NameId("UpdateUI"), kRefreshPeriod, kRefreshPeriod,
                    &CInfinityTowerLobbyUI::UpdateUI);
}

// The rows stay hidden: the local game service has no one else's records to list.
void CInfinityTowerLobbyUI::FindRankRows(const ObjectRef& grid, std::vector<ObjectRef>& rows) {
    rows.clear();
    GameObject* parent = grid.Get();
    if (parent == nullptr) return;
    // The layout counts from 1 and the vector from 0, so "rankingItem_1" is rows[0].
    for (int i = 1; i <= kRankRows; ++i) {
        GameObject* row = parent->FindChild("rankingItem_" + std::to_string(i));
        if (row != nullptr) row->SetActive(false);
        // A missing row is stored as an empty reference, which keeps the later rows at their own
        // index.
        rows.emplace_back(row);
    }
}

void CInfinityTowerLobbyUI::SetLanguage() {
    for (const ComponentRef<UILabel>& label : alltimeBtnTxt)
        SetLabel(label, CDataBase::GetText("uiinfinitylobbyalltime"));
    for (const ComponentRef<UILabel>& label : weeklyBtnTxt)
        SetLabel(label, CDataBase::GetText("uiinfinitylobbyweek"));
    // The table holds pointers to the label members, so each text is set on the widget itself and
    // a further label needs just one more line.
    const std::pair<const ComponentRef<UILabel>*, const char*> texts[] = {
        {&leaderbordTitleTxt, "uiinfinitylobbyleaderboard"},
        {&myRecordTitleTxt, "uiinfinitylobbymyrecord"},
        {&rankCategoryTxt, "uiinfinitylobbyrank"},
        {&scoreCategoryTxt, "uiinfinitylobbyscore"},
        {&gameStartBtnTxt, "uiinfinitylobbygamestart"},
    };
    for (const auto& [label, id] : texts) SetLabel(*label, CDataBase::GetText(id));
}

void CInfinityTowerLobbyUI::GetScores() {
    // The rank label receives the best floor and the wave label 0. Before any record is stored,
    // the floor and the score are 0 too.
    SetMyRank(PlayerPrefs::GetInt(CGameCenter::kMaxFloorKey, 0), 0,
              Decimal(PlayerPrefs::GetInt(CGameCenter::kHighScoreKey, 0)));
}

void CInfinityTowerLobbyUI::SetMyRank(int _rank, int _wave, const Decimal& _score) {
    SetLabel(myRankTxt, std::to_string(_rank));
    SetLabel(myWaveTxt, std::to_string(_wave));
    SetLabel(myScoreTxt, FormatNumber(_score, "#,##0"));
}

void CInfinityTowerLobbyUI::UpdateUI() {
    SetLabel(goldText, CCommon::NumberToString(CCommon::curGold));
    // Gems are written out in full with separators, 12500 as "12,500", while gold goes through
    // NumberToString, the formatter the shop uses for its gold value.
    SetLabel(gemText, FormatNumber(static_cast<long long>(CCommon::curGem), "#,##0"));
}

void CInfinityTowerLobbyUI::OnAllTimeRankTabBtn() {
    // Both tabs show the same stored bests; what differs between them is the value left in
    // lbTimeSpan.
    lbTimeSpan = enumGameCenterLeaderboardTimeSpan::allTime;
    GetScores();
    Log::Write("On All Time Btn");
}

void CInfinityTowerLobbyUI::OnWeeklyRankTabBtn() {
    lbTimeSpan = enumGameCenterLeaderboardTimeSpan::week;
    GetScores();
    Log::Write("On Weekly Btn");
}

void CInfinityTowerLobbyUI::OnGameStartBtn() {
    // The loading screen is requested before the delayed call, so it can show during kBattleDelay
    // while the lobby is still there.
    if (CUiManager::instance != nullptr) CUiManager::instance->SetLoadingUI();
    Invoke(NameId("GoGameMode"), kBattleDelay, &CInfinityTowerLobbyUI::GoGameMode);
}

void CInfinityTowerLobbyUI::GoGameMode() {
    // The difficulty is shared state in CCommon that may hold another mode's choice, so it is set
    // before the battle mode is requested.
    CCommon::difficulty = enumDifficulty::normal;
    RequestMode(GetWorld(), "GameMode");
}

void CInfinityTowerLobbyUI::OnBackBtn() { RequestMode(GetWorld(), "MinimapMode"); }

void CInfinityTowerLobbyUI::OnRankBtn() {
    Log::Write("On Rank Btn");
    CGameCenter::SignInAndShowLeaderboard();
}

void CInfinityTowerLobbyUI::OnAchieveBtn() {
    Log::Write("On Achieve Btn");
    CGameCenter::SignInAndShowAchievement();
}

void CInfinityTowerLobbyUI::OnShopPopBtn() {
    Log::Write("On Shop Pop Btn");
    OpenServicePop(shopPop, CCommon::isActiveShopPop, "The shop");
}

void CInfinityTowerLobbyUI::OnBackKey() {
    // One press takes one step: OnBackBtn, which leaves for the minimap, runs only when
    // CloseServicePop returns false.
    if (!CloseServicePop(shopPop, CCommon::isActiveShopPop)) OnBackBtn();
}

}  // namespace gs
