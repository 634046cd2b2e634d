#pragma once
// The battle screen's six confirmation pop-ups, on the HUD object "UI Root/Camera/GameUI(Clone)":
// sealing twenty floors for gold, reviving a fallen hero for gems, readying the hero's skills
// for gems, a touched fairy's reward, the automatic fairy's reward notice and leaving for the
// tower map. It decides the prices and what the fairy's rewards pay, and handles the back key
// during the battle. The pop-ups come from their own layout, made under the HUD at start.
#include <string_view>

#include "battle/FairyRewardSink.h"
#include "engine/resources/PrefabRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/util/Decimal.h"
#include "ui/battle/BattleScreenLinks.h"
#include "ui/battle/GamePop.h"

namespace gs {

class UILabel;
class UISprite;

class CGamePopManager : public Component, public BattlePopupsLink, public FairyRewardSink {
  public:
    static constexpr double kRefreshPeriod = 0.1;
    static constexpr int kReviveBaseGems = 2;
    static constexpr int kReviveStepSeconds = 600;  // one gem more per full ten minutes left
    static constexpr int kResetSkillCoolGems = 15;
    static constexpr double kAutoRewardShowTime = 10;  // seconds the automatic notice stays

    // The stored manager, else the one on the HUD object (stored for later), else nullptr.
    static CGamePopManager* instance();

    // The pop-ups' layout, made as a child of the HUD.
    PrefabRef popsRes;

    GamePop sealPop, revivePop, resetSkillCoolPop, viewADPop, getRewardADPop, goMapPop;
    ComponentRef<UILabel> sealInfoTxt, sealPriceTxt, revivePriceTxt, resetSkillCoolPriceTxt;
    ComponentRef<UISprite> viewADRewardIcon, getRewardADRewardIcon;
    ComponentRef<UILabel> viewADRewardTxt, viewADReward, getRewardADRewardTxt, getRewardADReward;

    Decimal sealPrice;
    int heroIndex = -1;
    int revivePrice = 0;
    int resetSkillCoolPrice = 0;
    Decimal viewADRewardQnty;
    ViewADReward viewADRewardType = ViewADReward::VAR_GEM;
    Decimal getRewardADRewardQnty;
    ViewADReward getRewardADRewardType = ViewADReward::VAR_GEM;

    bool isActiveSealPop = false;
    bool isActiveRevivePop = false;
    bool isActiveResetSkillCoolPop = false;
    bool isActiveViewADPop = false;
    bool isActiveGetRewardADPop = false;
    bool isActiveMenuPop = false;  // the go-to-map pop-up

    // The value fields above, once for the layout and the console.
    template <class Self, class Visit>
    static void VisitFields(Self& r, Visit&& visit) {
        visit("sealPrice", r.sealPrice);
        visit("heroIndex", r.heroIndex);
        visit("revivePrice", r.revivePrice);
        visit("resetSkillCoolPrice", r.resetSkillCoolPrice);
        visit("viewADRewardQnty", r.viewADRewardQnty);
        visit("viewADRewardType", r.viewADRewardType);
        visit("getRewardADRewardQnty", r.getRewardADRewardQnty);
        visit("getRewardADRewardType", r.getRewardADRewardType);
        visit("isActiveSealPop", r.isActiveSealPop);
        visit("isActiveRevivePop", r.isActiveRevivePop);
        visit("isActiveResetSkillCoolPop", r.isActiveResetSkillCoolPop);
        visit("isActiveViewADPop", r.isActiveViewADPop);
        visit("isActiveGetRewardADPop", r.isActiveGetRewardADPop);
        visit("isActiveMenuPop", r.isActiveMenuPop);
    }

    void SetLaguage();
    void UpdatePopUI();

    // Seal.
    void OnSealBtn() override;
    void OnPopSeslBtn() override;
    void OnPopCancelSealBtn();
    void SetSealPrice(const Decimal& price) override;
    void ClosePopSeal();
    // Revive.
    void OnReviveBtn() override;
    void OnPopReviveBtn();
    void OnPopCancelReviveBtn();
    void SetHeroIndex(int index) override;
    void SetRevivePrice(int price);
    void ClosePopRevive();
    // Reset the skills' cool-down.
    void OnResetSkillCoolPopOkBtn() override;
    void OnPopResetSkillCoolBtn();
    void OnPopCancelResetSkillCoolBtn();
    void SetResetSkillCoolPrice(int price);
    void ClosePopResetSkillCool();
    // A touched fairy's reward.
    void SetViewADReward(ViewADReward type, const Decimal& qnty);
    void OnViewADPopBtn();
    void OnPopVewADBtn();
    void GetReward();
    void OnPopCancelViewADBtn();
    void ClosePopViewAd();
    // The automatic fairy's reward.
    void SetAutoADReward(ViewADReward type, const Decimal& qnty);
    void OnGetRewardADPopBtn();
    void OnPopCancelGetRewardADBtn();
    void ClosePopGetRewardAd();
    // Leaving for the tower map.
    void OnGoMapBtn() override;
    void OnPopGoMapBtn();
    void OnPopCancelGoMapBtn();
    void ClosePopGoMap();

    // The back key: closes the first open thing in a fixed order, else offers to leave.
    void OnBackKey();

    // The fairy's calls.
    void OfferViewADReward(ViewADReward type, const Decimal& qnty) override;
    void GrantAutoADReward(ViewADReward type, const Decimal& qnty) override;

    void Fields(FieldVisitor& fields) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void MakePops();
    void BindPops(GameObject& pops);
    void ListenToButtons();
    bool CloseBossTowerList();
    // The reward's icon and amount into the pop-up; returns what it pays.
    static Decimal ShowReward(const ComponentRef<UISprite>& icon,
                              const ComponentRef<UILabel>& amount, ViewADReward type,
                              const Decimal& qnty);

    static inline CGamePopManager* stored_ = nullptr;
};

}  // namespace gs
