// The pop-up manager's life on the HUD: making and binding the pop-ups, their captions, the 0.1 s
// refresh of the price states and the back key.
#include "ui/battle/CGamePopManager.h"

#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/resources/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"
#include "ui/battle/CGameUI.h"
#include "ui/battle/HudWidgets.h"

namespace gs {
namespace {

const NameId kUpdatePopUI{"UpdatePopUI"};
const MessageId kOnCloseBtn{"OnCloseBtn"};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};

// The price label white and the OK button enabled exactly when the price is paid.
void ShowPayable(GamePop& pop, const ComponentRef<UILabel>& price, bool payable) {
    hud::SetColor(price, payable ? kWhite : kRed);
    pop.SetOkEnabled(payable);
}

}  // namespace

CGamePopManager* CGamePopManager::instance() {
    // A search that finds nothing stores nothing, so a later call tries again once the HUD exists.
    if (stored_ != nullptr) return stored_;
    const World* world = World::Current();
    GameObject* hud = world != nullptr ? world->Find(CGameUI::kScenePath) : nullptr;
    if (hud != nullptr) stored_ = hud->GetComponent<CGamePopManager>();
    return stored_;
}

void CGamePopManager::Fields(FieldVisitor& fields) {
    fields("popsRes", popsRes);
    // VisitFields covers only the plain values, which is why the layout reference is passed
    // separately. The lambda turns its name and field pairs into calls on the visitor.
    VisitFields(*this, [&fields](std::string_view name, auto& field) { fields(name, field); });
}

void CGamePopManager::Awake() {
    // Stored before the pop-ups are made, so code that runs while they are created already gets
    // this manager from instance().
    stored_ = this;
    FairyRewardSink::Install(this);
    if (UIRoot* root = UIRoot::Above(Owner()))
        root->Events().PushBackHandler(*this, [this] { OnBackKey(); });
    MakePops();
}

void CGamePopManager::OnDestroy() {
    FairyRewardSink::Uninstall(*this);
    // Cleared only if it still points here: when a new manager woke before the old one was
    // destroyed, the new one keeps its place.
    if (stored_ == this) stored_ = nullptr;
}

void CGamePopManager::Start() {
    // Captions are set here and not in Awake's place, since the pop-ups must be bound by MakePops
    // first.
    SetLaguage();
    InvokeRepeating(kUpdatePopUI, kRefreshPeriod, kRefreshPeriod, &CGamePopManager::UpdatePopUI);
}

void CGamePopManager::MakePops() {
    if (!popsRes) return;
    GameObject& pops = popsRes->Instantiate(GetWorld(), &Owner());
    // Puts the layout at the HUD's origin, whatever offset it was stored with.
    pops.SetLocalPosition({0, 0, 0});
    BindPops(pops);
    ListenToButtons();
}

void CGamePopManager::BindPops(GameObject& pops) {
    // The names are those of the layout's child objects. The callbacks only hide the pop-up and
    // leave the isActive flags alone; those change when a pop-up is opened or cancelled.
    sealPop.Bind(pops.FindChild("SealPop"), [this] { ClosePopSeal(); });
    revivePop.Bind(pops.FindChild("RevivePop"), [this] { ClosePopRevive(); });
    resetSkillCoolPop.Bind(pops.FindChild("ResetSkillCoolPop"),
                           [this] { ClosePopResetSkillCool(); });
    viewADPop.Bind(pops.FindChild("ViewADPop"), [this] { ClosePopViewAd(); });
    getRewardADPop.Bind(pops.FindChild("GetRewardADPop"), [this] { ClosePopGetRewardAd(); });
    goMapPop.Bind(pops.FindChild("GoMapPop"), [this] { ClosePopGoMap(); });
    // These look inside a pop-up's window, so they have to follow the Bind calls above.
    sealInfoTxt = sealPop.WindowLabel("Info");
    sealPriceTxt = sealPop.WindowLabel("Price");
    revivePriceTxt = revivePop.WindowLabel("Price");
    resetSkillCoolPriceTxt = resetSkillCoolPop.WindowLabel("Price");
    viewADRewardIcon = viewADPop.WindowSprite("Icon");
    viewADRewardTxt = viewADPop.WindowLabel("RewardCaption");
    viewADReward = viewADPop.WindowLabel("Reward");
    getRewardADRewardIcon = getRewardADPop.WindowSprite("Icon");
    getRewardADRewardTxt = getRewardADPop.WindowLabel("RewardCaption");
    getRewardADReward = getRewardADPop.WindowLabel("Reward");
}

void CGamePopManager::ListenToButtons() {
    sealPop.OnOk([this] { OnPopSeslBtn(); });
    sealPop.OnCancel([this] { OnPopCancelSealBtn(); });
    revivePop.OnOk([this] { OnPopReviveBtn(); });
    revivePop.OnCancel([this] { OnPopCancelReviveBtn(); });
    resetSkillCoolPop.OnOk([this] { OnPopResetSkillCoolBtn(); });
    resetSkillCoolPop.OnCancel([this] { OnPopCancelResetSkillCoolBtn(); });
    viewADPop.OnOk([this] { OnPopVewADBtn(); });
    viewADPop.OnCancel([this] { OnPopCancelViewADBtn(); });
    // OK runs the cancel handler because this reward was already granted when the notice opened;
    // there is nothing left to confirm.
    getRewardADPop.OnOk([this] { OnPopCancelGetRewardADBtn(); });
    goMapPop.OnOk([this] { OnPopGoMapBtn(); });
    goMapPop.OnCancel([this] { OnPopCancelGoMapBtn(); });
}

void CGamePopManager::SetLaguage() {
    const std::string ok = CDataBase::GetText("uibtnok");
    const std::string cancel = CDataBase::GetText("uibtncancel");
    sealPop.SetCaptions(CDataBase::GetText("uipopseal"), ok, cancel);
    revivePop.SetCaptions(CDataBase::GetText("uipoprevive"), ok, cancel);
    resetSkillCoolPop.SetCaptions(CDataBase::GetText("uipopresetskillcool"), ok, cancel);
    viewADPop.SetCaptions(CDataBase::GetText("viewadtitle"), ok, cancel);
    getRewardADPop.SetCaptions(CDataBase::GetText("getrewardadtitle"), ok, cancel);
    goMapPop.SetCaptions(CDataBase::GetText("uipopgomap"), ok, cancel);
    const std::string reward = CDataBase::GetText("uireward");
    hud::SetText(viewADRewardTxt, reward);
    hud::SetText(getRewardADRewardTxt, reward);
}

// Sets all three priced pop-ups, open or not. Sealing is compared with gold, the other two with
// gems. Having exactly the price is enough: for 15 gems, 15 gives a white label and an enabled
// button, 14 a red label and a disabled one.
void CGamePopManager::UpdatePopUI() {
    ShowPayable(sealPop, sealPriceTxt, CCommon::CanAfford(sealPrice));
    ShowPayable(revivePop, revivePriceTxt, CCommon::curGem >= revivePrice);
    ShowPayable(resetSkillCoolPop, resetSkillCoolPriceTxt, CCommon::curGem >= resetSkillCoolPrice);
}

void CGamePopManager::OnBackKey() {
    // If the flag is up but there is no list to close, the key is not lost: the checks below still
    // run.
    if (CCommon::isActiveBossTowerPop && CloseBossTowerList()) return;
    // While the result screen is up the key does nothing, so no pop-up opens over it.
    if (CCommon::isActiveResultUI) return;
    // One press closes one pop-up, the first in this order, and through its cancel handler, so the
    // back key never pays for anything.
    if (isActiveMenuPop) {
        OnPopCancelGoMapBtn();
    } else if (isActiveRevivePop) {
        OnPopCancelReviveBtn();
    } else if (isActiveSealPop) {
        OnPopCancelSealBtn();
    } else if (isActiveResetSkillCoolPop) {
        OnPopCancelResetSkillCoolBtn();
    } else if (isActiveViewADPop) {
        OnPopCancelViewADBtn();
    } else if (isActiveGetRewardADPop) {
        OnPopCancelGetRewardADBtn();
    } else {
        // With nothing open the key offers to leave. That raises isActiveMenuPop, so a second
        // press takes the offer away again.
        OnGoMapBtn();
    }
}

// The boss-tower list closes through its own close button; false when the HUD has none.
bool CGamePopManager::CloseBossTowerList() {
    // The HUD component is expected on the same object as this manager.
    const CGameUI* hud = Owner().GetComponent<CGameUI>();
    GameObject* list = hud != nullptr ? hud->bossTowerPop.Get() : nullptr;
    if (list == nullptr) return false;
    // The list gets a close message, so its own closing code runs instead of it being hidden from
    // outside.
    list->SendMessage(kOnCloseBtn);
    return true;
}

}  // namespace gs
