#pragma once
// The battle HUD, on "UI Root/Camera/GameUI(Clone)": tower name and difficulty, floor counters,
// gold and gems, the hero's head button with its life, experience, level and revive count-down,
// the booster gauges, the boss-tower clock and the seal button with its floors and price. One
// refresh every 0.1 s of game time fills nearly all of it. It raises the result screen two real
// seconds after the battle ends, shows the hero's death, revive and level-up notices, and renews
// the speed and experience boosters for the boost manager while it exists.
//
// The menu tabs open their lists below the battle: the hero rows with their skill rows, the
// soldier rows and the artifact rows with the draw button are made at set-up and filled by the
// refresh. The boss-tower list, the pop-ups and the result screen are screens of their own; the
// HUD reaches them through BattleScreenLinks.h and logs a line when one is missing (as a tab
// without a page does).
#include <string>
#include <string_view>
#include <vector>

#include "battle/HeroHudLink.h"
#include "core/CBoostManager.h"
#include "core/NumberNotation.h"
#include "engine/resources/PrefabRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/ShownText.h"
#include "engine/util/Decimal.h"
#include "engine/util/SameInputs.h"
#include "ui/battle/SpriteSheet.h"

namespace gs {

class BattlePopupsLink;
class CArtifactItem;
class CShopItem;
class CSoldierListItem;
class CGameHeroInfo;
struct CPlayerHero;
class CToolTip;
class CUnitBase;
class CUseSkillBtn;
class UIButton;
class UIGauge;
class UIGrid;
class UILabel;
class UISprite;
class UITable;
class UIToggle;

class CGameUI : public Component, public BoostRenewalTarget {
  public:
    static constexpr std::string_view kScenePath = "UI Root/Camera/GameUI(Clone)";
    static constexpr double kRefreshPeriod = 0.1;
    static constexpr float kResultDelay = 2;     // real seconds from the battle's end
    static constexpr double kLvUpEftTime = 1.5;  // game seconds the level-up effect shows
    static constexpr float kJumpCoolTime = 5;    // the floor jump's cool-down, seconds
    static constexpr float kRedClockBelow = 20;  // the boss-tower clock turns red under this
    static constexpr int kMenuTabs = 4;

    // The live HUD: the stored one, else the one at kScenePath (stored for later), else nullptr.
    static CGameUI* instance();
    // The hero climbs a floor at each end of its floor while this is on.
    // The HUD's hero-climb switch is the battle's own flag.
    static inline bool& HeroUp = HeroHudLink::heroUp;

    // Widgets, set in the layout.
    ComponentRef<UILabel> towerNameTxt, towerDifficultyTxt;
    ComponentRef<UISprite> towerNameBg;
    ComponentRef<UILabel> floorTxt, curFloorTxt, sealedFloorTxt, sealInfoTxt, newSealTxt;
    ObjectRef sealBtn;
    ComponentRef<UILabel> sealBtnFloorTxt, sealPriceTxt;
    ComponentRef<UILabel> curGoldTxt, curGemTxt, curLvTxt, curExpTxt;
    ComponentRef<UIGauge> heroLifeGauge, heroExpGauge;
    ObjectRef heroSkull, heroOutLine;
    ComponentRef<UILabel> reviveTime;
    ComponentRef<UIGauge> topHeroReviveGauge;
    ComponentRef<UIButton> topHeroReviveBtn;
    ComponentRef<UIGauge> boosterGauge, timeBoosterGauge, fairyBoosterGauge;
    ComponentRef<CToolTip> boosterTip, timeBoosterTip, fairyBoosterTip;
    ObjectRef bossTowerBtn;
    ComponentRef<UILabel> bossTowerTime;
    ComponentRef<UIGauge> moveFloorGauge;
    ComponentRef<UILabel> dieMsg, reviveMsg;
    ObjectRef heroDieEffect, heroArtifactReviveEffect;
    ObjectRef heroUpOn;  // the hero-climb button's "on" look
    // The menu tabs (hero, soldiers, artifacts, shop), their close buttons (each with a child
    // "Label"), their new-item marks and their pages; a tab without a page has no list yet.
    std::vector<ComponentRef<UIToggle>> mainToggleBtn;
    std::vector<ObjectRef> mainToggleCloseBtn, mainToggleBtnNew, mainTogglePage;

    // Icons by the data tables' icon indices, loaded at set-up.
    SpriteSheet soldierSprSheet, heroSprSheet, artifactSprSheet, skillIconSprSheet;

    // The soldier rows, in soldier-table order, and the artifact rows, in artifact-table order.
    ComponentRef<UIGrid> soldierListGrid, artifactUiGrid;
    PrefabRef soldierListItemRes, artifactListItemRes;
    std::vector<ComponentRef<CSoldierListItem>> soldierListItem;
    std::vector<ComponentRef<CArtifactItem>> artifactListItem;

    // The artifact draw button (with a child "Label"), its price and caption, the owned/total
    // counter, and the notice made after a draw.
    ObjectRef getArtifactBtn;
    ComponentRef<UILabel> getArtifactBtnPrice, getArtifactTxt, getArtifactQntyTxt;
    PrefabRef getArtifactEftRes;
    int artifactGemNeed = 0;  // gems the next draw costs

    // Templates of the layout, and what was made from them at set-up.
    PrefabRef lvUpEftRes, resultUIRes, bossTowerPopRes, boosterNoticeRes;
    ObjectRef lvUpEft, resultUI, bossTowerPop;
    // The short notice that a booster was bought again for gems (made when first needed).
    ObjectRef boosterNotice;

    // Full scales of the booster gauges, seconds.
    float boosterMaxTime = 1800;
    float timeBoosterMaxTime = 3600;
    float fairyBoosterMaxTime = 3600;
    float invokeResultUITime = -1;  // real seconds since the battle ended; negative = idle

    void SetLanguage();
    void UpdateUI();
    void SetHeroReviveBtn(float time, float timeMax);
    void SetStateSealBtn(int sealedFloor, const Decimal& needGold);
    void UpdateHeroHeadIcon();
    void InvokeActiveResultUI();
    void ActiveResultUI();
    void ActiveLvUpEft();
    void InActiveLvUpEft();
    void SetHeroDieEft();
    void SetHeroArtifactReviveEft();

    // Lists: one row made from its template, filled and laid out.
    void AddSoldierListItem(int num);
    void AddArtifactListItem(int num);

    // Artifacts: every row and the draw price again; the owned/total counter; whether every
    // drawable artifact is owned; the draw button.
    void UpdateArtifact();
    void SetArtifactQnty();
    bool IsGetAllArtifact() const;
    void SetEnableGetArtifactBtn(bool enabled);
    void OnRandomArtifact();

    // HUD buttons.
    void OnSealBtn();
    void OnGoMapBtn();
    void OnHeroReviveBtn();
    void OnBossTowerPopBtn();
    void OpenHeroUpTower();
    void OpenBetterArtifact();
    void OpenAutoSeal();
    void OnMainToggleCloseBtn();
    // The shop tab: one row per slot icon of the layout, made at set-up under shopGrid and
    // filled again by every refresh (the gold of slot 1 follows the progress).
    ComponentRef<UIGrid> shopGrid;
    PrefabRef shopItemRes;
    std::vector<std::string> shopItemIcons;
    std::vector<ComponentRef<CShopItem>> shopItem;
    Decimal buyGoldQnt;  // gold one purchase gives, as of the last refresh

    void SetShopBtn();
    void OnBuyAutoFairyBtn();
    void OnBuyGoldBtn();
    // The shop tab's speed and experience buttons, also the boost manager's renewals: buy, then
    // count one advert credit; gems taken are told in a short notice.
    void OnBuyExpBoosterBtn() override;
    void OnBuyTimeBoosterBtn() override;
    // Advert points for gems (slots 4 and on); the slots are filled again after an exchange.
    void buy_gem_for_ad_count(int ad_cout);

    // The hero list: one CGameHeroInfo row per hero, made at set-up under heroListTable, and the
    // active-skill buttons of the selected hero under useSkillBg (see CGameUIHeroList.cpp).
    ComponentRef<UITable> heroListTable;
    std::vector<ComponentRef<CGameHeroInfo>> heroListItem;
    PrefabRef heroListItemRes;
    ObjectRef useSkillBg;
    std::vector<ComponentRef<CUseSkillBtn>> useSkillItem;
    PrefabRef useSkillItemRes;

    void AddHeroListItem(int num);
    void AddUseSkillItem(int num);
    void DeleteUseSkill();
    // The selected hero's skill buttons made again (after a hero change or a skill upgrade).
    void RebuildUseSkill();

    // The revive pop-up for one hero (the head button's is the selected hero).
    void OpenRevivePop(int heroIndex);
    // The pop-up manager on the HUD's object, or nullptr.
    BattlePopupsLink* Popups() const;
    // "<what> is not available yet" in the log.
    static void Missing(std::string_view what);

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // Set-up steps.
    void ResetBattleEnd();
    void MakeLvUpEft();
    void MakeChildScreens();
    void SetTowerName();
    void SetDifficulty();
    void ShowBossTowerParts();
    void SetBoosterTips();
    void ListenToTabs();
    void LoadSpriteSheets();
    void BuildSoldierList();
    void BuildArtifactList();
    void MakeHeroList();
    void BuildShop();

    // Refresh steps.
    void UpdateBossTowerClock();
    void UpdateFloorCounters();
    void UpdateMoney();
    void UpdateHero();
    float HeroLifeRatio();
    void UpdateReviveState(const CPlayerHero& hero);
    void UpdateExperience(const CPlayerHero& hero);
    void UpdateSeal();
    void UpdateBoosterGauges();
    void UpdateJumpGauge();
    void UpdateSoldierRows();
    void UpdateArtifactDrawBtn();
    void UpdateShop();
    void ShowLvUpWhenLevelRose(int heroIndex, const Decimal& level);
    void ShowSealAffordable(bool affordable);
    void AutoSeal(const Decimal& needGold);
    void ShowBoosterNotice(int gemsSpent);

    void ShowArtifactGot(int artifactIndex);

    void OnMainToggle(size_t tab, bool on);

    // What the refresh's labels were last built from (each is formatted only when it changes).
    struct RefreshTexts {
        ShownText<float> bossTowerClock, reviveClock;
        ShownText<int, int> floorCounter;
        ShownText<int> sealedFloor, gems, sealFloors;
        ShownText<Decimal, NumberNotation> gold, sealPrice;
        ShownText<Decimal> heroLevel;
    };
    // The selected hero's experience (current, needed) as last worked out.
    struct ShownExperience {
        SameInputs<Decimal, Decimal> inputs;
        float ratio = 0;
        std::string percentText;
    };

    // A soldier row's boosted damage and life, as last worked out from (power, damage boost,
    // life, life boost).
    struct BoostedStats {
        void Update(const Decimal& power, const Decimal& damageBoost, const Decimal& maxHP,
                    const Decimal& lifeBoost);

        SameInputs<Decimal, Decimal, Decimal, Decimal> inputs;
        Decimal damage, life;
    };

    static inline CGameUI* stored_ = nullptr;
    RefreshTexts shown_;
    std::vector<BoostedStats> soldierStats_;  // one per soldier row
    ShownExperience shownExp_;
    ComponentRef<CUnitBase> heroUnit_;  // the selected hero's unit, found once per hero object
    int shownHeroIndex_ = -1;
    Decimal shownHeroLevel_;
    bool autoSealMissingLogged_ = false;
};

}  // namespace gs
