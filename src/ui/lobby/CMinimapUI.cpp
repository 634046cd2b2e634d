/*
 * Turns button messages into choices kept in CCommon and then into mode requests. A tower button
 * stores the tower and opens the difficulty pop; a difficulty button stores the difficulty, raises
 * the loading overlay and asks for the battle after a delay. Awake registers the screen and its
 * back key, Start puts the pops and widgets in their first state, and a repeating UpdateUI then
 * copies gold, gems, locks and stars from CCommon to the screen. Widgets are looked up through
 * references that may be empty, so each use checks first.
 */
#include "ui/lobby/CMinimapUI.h"

#include <algorithm>
#include <string>

#include "core/CCommon.h"
#include "core/CUiManager.h"
#include "data/CDataBase.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/resources/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPopup.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/util/Log.h"
#include "engine/util/NumberFormat.h"
#include "ui/lobby/LanguageChoices.h"
#include "ui/lobby/ModeRequest.h"
#include "ui/lobby/ScreenHandlers.h"

namespace gs {
namespace {

// Handlers that take no argument. The tower and language buttons need one, so OnMessage matches
// those before it turns to this table.
const ScreenHandler<CMinimapUI> kHandlers[] = {
    {"OnTowerInfinityBtn", &CMinimapUI::OnTowerInfinityBtn},
    {"OnInfinityTowerBtn", &CMinimapUI::OnInfinityTowerBtn},
    {"OnDifficultyPopEasyBtn", &CMinimapUI::OnDifficultyPopEasyBtn},
    {"OnDifficultyPopNormalBtn", &CMinimapUI::OnDifficultyPopNormalBtn},
    {"OnDifficultyPopHardBtn", &CMinimapUI::OnDifficultyPopHardBtn},
    {"OnDifficultyPopCancelBtn", &CMinimapUI::OnDifficultyPopCancelBtn},
    {"OnBossTowerPopBtn", &CMinimapUI::OnBossTowerPopBtn},
    {"OnShopPopBtn", &CMinimapUI::OnShopPopBtn},
    {"setSndChangeState", &CMinimapUI::setSndChangeState},
    {"OnLogInBtn", &CMinimapUI::OnLogInBtn},
    {"OnLogOutBtn", &CMinimapUI::OnLogOutBtn},
    {"OnRankBtn", &CMinimapUI::OnRankBtn},
    {"OnAchieveBtn", &CMinimapUI::OnAchieveBtn},
    {"OnOptionBtn", &CMinimapUI::OnOptionBtn},
    {"OnOptionPopCancelBtn", &CMinimapUI::OnOptionPopCancelBtn},
    {"OnGiftCodeBtn", &CMinimapUI::OnGiftCodeBtn},
    {"OnReportToKingBtn", &CMinimapUI::OnReportToKingBtn},
    {"SetLanguageState", &CMinimapUI::SetLanguageState},
    {"OnCloseLangPopBtn", &CMinimapUI::OnCloseLangPopBtn},
    {"OnIap1Btn", &CMinimapUI::OnIap1Btn},
    {"OpenShenXiang", &CMinimapUI::OpenShenXiang},
    {"OpenOnline", &CMinimapUI::OpenOnline},
    {"OpenEmail", &CMinimapUI::OpenEmail},
    {"OnBackBtn", &CMinimapUI::OnBackBtn},
};

// "OnTower1Btn" ... "OnTower6Btn".
const std::array<MessageId, CMinimapUI::kTowerCount>& TowerMessages() {
    // The position in this list is the tower index handed to OnTowerBtn, so the order must follow
    // the towers.
    static const std::array<MessageId, CMinimapUI::kTowerCount> messages = {
        "OnTower1Btn", "OnTower2Btn", "OnTower3Btn", "OnTower4Btn", "OnTower5Btn", "OnTower6Btn",
    };
    return messages;
}

// Same order as difficultyPopBtn: FindDifficultyWidgets pairs the two by index.
const char* const kDifficultyButtons[] = {"Button_easy", "Button_normal", "Button_hard"};

// The at() call checks the index, so a tower outside unlockLevel raises an exception instead of
// reading past the end.
int UnlockLevel(int tower) { return CCommon::unlockLevel.at(static_cast<size_t>(tower)); }

}  // namespace

CMinimapUI* CMinimapUI::stored_ = nullptr;

CMinimapUI* CMinimapUI::instance() {
    // Awake normally fills stored_, so the search by path serves calls made while it is empty. A
    // failed search leaves it null, and the next call searches again.
    if (stored_ != nullptr) return stored_;
    World* world = World::Current();
    GameObject* screen =
        world != nullptr ? world->Find("UI Root/Camera/MinimapUI(Clone)") : nullptr;
    if (screen != nullptr) stored_ = screen->GetComponent<CMinimapUI>();
    return stored_;
}

void CMinimapUI::Fields(FieldVisitor& fields) {
    fields("towerBtn", towerBtn)("goldText", goldText)("gemText", gemText);
    fields("OnStateBtn", OnStateBtn)("OffStateBtn", OffStateBtn)("LogInBtn", LogInBtn);
    fields("rankingBtn", rankingBtn)("achieveBtn", achieveBtn);
    fields("shopPopTemplate", shopPopTemplate)("bossTowerPopTemplate", bossTowerPopTemplate);
    fields("difficultyPop", difficultyPop)("difficultyPopWnd", difficultyPopWnd);
    fields("optionPop", optionPop)("reportPop", reportPop)("reportPopWnd", reportPopWnd);
    fields("reportSceneTemplate", reportSceneTemplate);
    fields("reportGuide", reportGuide)("lanBtn", lanBtn);
    fields("langPopPanel", langPopPanel)("langBackBtnPanel", langBackBtnPanel);
    fields("inputShield", inputShield);
}

bool CMinimapUI::OnMessage(MessageId id, const MessageArg& arg) {
    const auto& towers = TowerMessages();
    // The message carries no index, so its place in the list supplies it: "OnTower3Btn" is entry 2
    // and runs OnTowerBtn(2).
    for (int tower = 0; tower < kTowerCount; ++tower) {
        if (id == towers[static_cast<size_t>(tower)]) {
            OnTowerBtn(tower);
            return true;
        }
    }
    for (const LanguageChoice& choice : LanguageChoices()) {
        if (id == choice.message) {
            SelectLanguage(choice);
            return true;
        }
    }
    return RunScreenHandler(*this, id, kHandlers) || Component::OnMessage(id, arg);
}

void CMinimapUI::Awake() {
    stored_ = this;
    if (UIRoot* root = UIRoot::Above(Owner()))
        root->Events().PushBackHandler(*this, [this] { OnBackKey(); });
}

void CMinimapUI::OnDestroy() {
    // If a newer screen has already stored itself, destroying the older one must leave that
    // pointer alone.
    if (stored_ == this) stored_ = nullptr;
}

void CMinimapUI::Start() {
    ReadSoundOption();
    SetStar();
    for (const ComponentRef<UIPopup>& pop : {difficultyPop, optionPop, reportPop, langPopPanel}) {
        if (UIPopup* popup = pop.Get()) popup->Owner().SetActive(false);
    }
    // Closing takes two steps: Close starts the animation, and these callbacks do the hiding when
    // it has ended. Without them the closed pops would stay active.
    if (UIPopup* pop = difficultyPop.Get()) pop->onClosed.Add([this] { CloseDifficultyPop(); });
    if (UIPopup* pop = optionPop.Get()) pop->onClosed.Add([this] { CloseOptionPop(); });
    if (UIPopup* pop = reportPop.Get()) pop->onClosed.Add([this] { CloseReportPop(); });
    if (GameObject* panel = langBackBtnPanel.Get()) panel->SetActive(false);
    FindDifficultyWidgets();
    if (UISprite* flag = lanBtn.Get()) flag->sprite = std::string(FlagOf(CCommon::language));
    MakeServicePops();
    ShowGameServiceButtons();
    SetLobbyInput(true);
    // The first tick comes one period after Start, which is why Start calls SetStar and
    // ShowGameServiceButtons itself; the gold and gem labels wait for that tick.
    InvokeRepeating(NameId("UpdateUI"), kRefreshPeriod, kRefreshPeriod, &CMinimapUI::UpdateUI);
}

void CMinimapUI::FindDifficultyWidgets() {
    GameObject* window = difficultyPopWnd.Get();
    if (window == nullptr) return;
    if (GameObject* title = window->FindChild("TitleBg/Title"))
        difficultyPopTitle = title->GetComponent<UILabel>();
    for (size_t i = 0; i < difficultyPopBtn.size(); ++i) {
        if (GameObject* button = window->FindChild(kDifficultyButtons[i]))
            difficultyPopBtn[i] = button->GetComponent<UIButton>();
    }
}

// Polled, not told of changes: gold or gems altered elsewhere in CCommon appear at the next tick,
// about 0.1 seconds later at most.
void CMinimapUI::UpdateUI() {
    if (UILabel* label = goldText.Get()) label->SetText(CCommon::NumberToString(CCommon::curGold));
    if (UILabel* label = gemText.Get())
        label->SetText(FormatNumber(static_cast<long long>(CCommon::curGem), "#,##0"));
    ShowGameServiceButtons();
    SetStar();
    if (GameObject* guide = reportGuide.Get())
        guide->SetActive(CCommon::Reborn_GetMedal().total > 0);
}

// Clearing tower 1 on easy opens the infinity tower; a tower shows one star per cleared
// difficulty (unlock levels 2, 3 and 4).
void CMinimapUI::SetStar() {
    // This changes the shared progress, not just the display, and it runs on every refresh: while
    // tower 1 stands above level 1, the infinity entry is set to 1.
    if (CCommon::unlockLevel[0] > 1) CCommon::unlockLevel[kInfinityTower] = 1;
    // The shorter of the two lists sets the limit, so neither is read past its end.
    const size_t buttons = std::min(CCommon::unlockLevel.size(), towerBtn.size());
    for (size_t i = 0; i < buttons; ++i) {
        UIButton* button = towerBtn[i].Get();
        if (button == nullptr) continue;
        const bool open = CCommon::unlockLevel[i] != 0;
        button->SetInteractable(open);
        if (GameObject* lock = button->Owner().FindChild("Lock")) lock->SetActive(!open);
        // The infinity tower, entry 6, gets a lock like the others but no stars.
        if (i < static_cast<size_t>(kTowerCount)) ShowStars(static_cast<int>(i), button->Owner());
    }
}

void CMinimapUI::ShowStars(int tower, const GameObject& button) {
    for (int j = 0; j < kStarCount; ++j) {
        // Star j + 1 needs level j + 2: at level 3 the tests are 3 >= 2, 3 >= 3 and 3 >= 4, so two
        // stars show.
        if (GameObject* star = button.FindChild("nameTag/star/star_" + std::to_string(j + 1)))
            star->SetActive(UnlockLevel(tower) >= j + 2);
    }
}

void CMinimapUI::OnTowerBtn(int tower) {
    // Must come before the pop opens, because OpenDifficultyPop reads its title and its button
    // states from curTowerIdx.
    CCommon::curTowerIdx = tower;
    OpenDifficultyPop();
}

void CMinimapUI::OnTowerInfinityBtn() {
    CCommon::curTowerIdx = kInfinityTower;
    GoInfinityTowerMode();
}

// The lobby's own infinity button: the tower chosen last stays chosen.
void CMinimapUI::OnInfinityTowerBtn() {
    Log::Write("On Infinity Tower Btn");
    GoInfinityTowerMode();
}

void CMinimapUI::OpenDifficultyPop() {
    isActiveDifficultyPop = true;
    LobbyServices::SetBannerMode(1);
    if (UIPopup* pop = difficultyPop.Get()) pop->Open();
    if (UILabel* title = difficultyPopTitle.Get())
        title->SetText(
            CDataBase::GetText(CDataBase::GetTowerByIdx(CCommon::curTowerIdx).name2TextCode));
    for (size_t i = 0; i < difficultyPopBtn.size(); ++i) {
        // Button i needs level i + 1: at level 2 easy (1) and normal (2) take presses and hard (3)
        // does not. On the star scale, clearing one difficulty thus opens the next.
        if (UIButton* button = difficultyPopBtn[i].Get())
            button->SetInteractable(UnlockLevel(CCommon::curTowerIdx) >= static_cast<int>(i) + 1);
    }
}

void CMinimapUI::CloseDifficultyPop() {
    // The flag falls here, after the closing animation, and not at the cancel; until then the back
    // key still counts this pop as open.
    isActiveDifficultyPop = false;
    if (UIPopup* pop = difficultyPop.Get()) pop->Owner().SetActive(false);
}

void CMinimapUI::OnDifficultyPopEasyBtn() {
    ChooseDifficulty(enumDifficulty::easy, "On Easy Mode Btn");
}

void CMinimapUI::OnDifficultyPopNormalBtn() {
    ChooseDifficulty(enumDifficulty::normal, "On Normal Mode Btn");
}

void CMinimapUI::OnDifficultyPopHardBtn() {
    ChooseDifficulty(enumDifficulty::hard, "On Hard Mode Btn");
}

void CMinimapUI::ChooseDifficulty(enumDifficulty chosen, std::string_view logLine) {
    Log::Write(logLine);
    // GoGameMode passes on just a mode name, so the chosen tower and difficulty have to be in
    // CCommon before it runs.
    CCommon::difficulty = chosen;
    CancelDifficultyPop();
    CUiManager::instance->SetLoadingUI();
    // The overlay is already up when this delay starts, so it covers the map for the two seconds
    // before the mode request.
    Invoke(NameId("GoGameMode"), kBattleDelay, &CMinimapUI::GoGameMode);
}

void CMinimapUI::OnDifficultyPopCancelBtn() {
    Log::Write("On Cancel DifficultyPop");
    CancelDifficultyPop();
}

// The pop plays its opening backward; CloseDifficultyPop follows once it is hidden.
void CMinimapUI::CancelDifficultyPop() {
    if (UIPopup* pop = difficultyPop.Get()) pop->Close();
    // Undoes the SetBannerMode(1) of OpenDifficultyPop as soon as closing begins; both the cancel
    // button and a chosen difficulty pass through here.
    LobbyServices::SetBannerMode(0);
}

void CMinimapUI::GoGameMode() { RequestMode(GetWorld(), "GameMode"); }

void CMinimapUI::GoInfinityTowerMode() { RequestMode(GetWorld(), "InfinityTowerMode"); }

void CMinimapUI::OnBackBtn() { RequestMode(GetWorld(), "TitleMode"); }

void CMinimapUI::SetLobbyInput(bool on) {
    // The shield is the inverse of the input state: it is active while the lobby takes no presses.
    // With no shield in the layout this call changes nothing.
    if (GameObject* shield = inputShield.Get()) shield->SetActive(!on);
}

}  // namespace gs
