#pragma once
// The tower map, the screen of the minimap mode: the six towers and the infinity tower with their
// locks and difficulty stars, gold and gems, the difficulty pop that enters a battle (through the
// loading overlay, two seconds later), the option pop (sound, language, gift codes) with its
// language pop, and the doors to the other lobby services (boss towers, shop, statues, online
// gifts, mail, leaderboards, the report to the king, free gems). The back key closes its pops in
// a fixed order; with none open it goes back to the title.
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "core/ProgressEnums.h"
#include "engine/resources/PrefabRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "ui/lobby/LobbyServices.h"

namespace gs {

class UIButton;
class UILabel;
class UIPopup;
class UISprite;
struct LanguageChoice;

class CMinimapUI : public Component {
  public:
    static constexpr int kTowerCount = 6;     // ordinary towers, indices 0-5
    static constexpr int kInfinityTower = 6;  // its tower index and its entry of towerBtn
    static constexpr int kStarCount = 3;      // one per cleared difficulty
    static constexpr double kRefreshPeriod = 0.1;
    static constexpr double kBattleDelay = 2.0;      // seconds of loading overlay before the battle
    static constexpr int kFreeGemClaimsPerDay = 50;  // the map's free-gem button

    // The live screen: the one stored, else the one at "UI Root/Camera/MinimapUI(Clone)".
    static CMinimapUI* instance();

    // Towers 1-6, then the infinity tower. Each tower's stars are its children
    // "nameTag/star/star_1" ... "star_3"; a "Lock" child shows while it is locked.
    std::vector<ComponentRef<UIButton>> towerBtn;
    ComponentRef<UILabel> goldText, gemText;
    ObjectRef OnStateBtn, OffStateBtn;  // sound on / off: exactly one shows
    ObjectRef LogInBtn;                 // shown while the game service is not signed in
    bool isLogIn = false;
    ComponentRef<UIButton> rankingBtn, achieveBtn;
    // The shop and boss-tower pops of the battle screens, made at start from their layouts when
    // those are named. Opening one sends it "SetActivePop"; the back key sends "OnCloseBtn".
    PrefabRef shopPopTemplate, bossTowerPopTemplate;
    ObjectRef shopPop, bossTowerPop;
    ComponentRef<UIPopup> difficultyPop;
    ObjectRef difficultyPopWnd;                // holds "TitleBg/Title" and "Button_easy" ...
    ComponentRef<UILabel> difficultyPopTitle;  // found at start
    std::array<ComponentRef<UIButton>, 3> difficultyPopBtn;  // easy, normal, hard; found at start
    bool isActiveDifficultyPop = false;
    ComponentRef<UIPopup> optionPop;
    bool isActiveOptionPop = false;
    // The report pop (its window carries the CReportPop) and the scene a confirmed report plays.
    ComponentRef<UIPopup> reportPop;
    ObjectRef reportPopWnd;
    bool isActiveReportPop = false;
    PrefabRef reportSceneTemplate;
    ObjectRef reportGuide;          // shown while a report to the king would give medals
    ComponentRef<UISprite> lanBtn;  // the flag of the current language
    ComponentRef<UIPopup> langPopPanel;
    ObjectRef langBackBtnPanel;
    bool isActiveLangPop = false;
    // Takes every press while a panel of another room that the map opened is showing.
    ObjectRef inputShield;

    // Button handlers; the layout names each by its message (OnTower1Btn ... OnTower6Btn run
    // OnTowerBtn, the nine language buttons SelectLanguage).
    void OnTowerBtn(int tower);
    void OnTowerInfinityBtn();
    void OnInfinityTowerBtn();
    void OnDifficultyPopEasyBtn();
    void OnDifficultyPopNormalBtn();
    void OnDifficultyPopHardBtn();
    void OnDifficultyPopCancelBtn();
    void OnBossTowerPopBtn();
    void OnShopPopBtn();
    void setSndChangeState();
    void OnLogInBtn();
    void OnLogOutBtn();
    void OnRankBtn();
    void OnAchieveBtn();
    void OnOptionBtn();
    void OnOptionPopCancelBtn();
    void OnGiftCodeBtn();
    void OnReportToKingBtn();
    void OnReportPopOkBtn();
    void OnReportPopCancelBtn();
    void SetLanguageState();
    void OnCloseLangPopBtn();
    void SelectLanguage(const LanguageChoice& choice);
    void OnIap1Btn();
    void OpenShenXiang();
    void OpenOnline();
    void OpenEmail();
    void OnBackBtn();

    void SetStar();
    void UpdateUI();
    void OpenDifficultyPop();
    void CloseDifficultyPop();
    void OpenOptionPop();
    void CloseOptionPop();
    void OpenReportPop();
    void CloseReportPop();
    void GoGameMode();
    void GoInfinityTowerMode();
    // Whether the lobby takes presses; a panel of another room calls SetLobbyInput(true) when
    // it closes.
    void SetLobbyInput(bool on);

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    static void ShowStars(int tower, const GameObject& button);
    void FindDifficultyWidgets();
    void MakeServicePops();
    void ShowGameServiceButtons();
    void ChooseDifficulty(enumDifficulty chosen, std::string_view logLine);
    void CancelDifficultyPop();
    void ReadSoundOption();
    void ShowSoundState();
    // Opens a panel of the gift box or the statues over the lobby, which takes no presses until
    // the panel closes.
    void OpenCoveringPanel(void (*open)(World&, std::function<void()>));
    void OnBackKey();
    // The first pop the back key closes, closed; false when none is open.
    bool CloseTopPop();

    static CMinimapUI* stored_;
};

}  // namespace gs
