// The six pop-ups' operations: what opening fills in, what confirming costs and gives.
#include <algorithm>
#include <cmath>

#include "battle/CGameMode.h"
#include "battle/SealRules.h"
#include "core/AppMessages.h"
#include "core/BannerMode.h"
#include "core/CCommon.h"
#include "core/CdkeyReward.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UISprite.h"
#include "engine/util/NumberFormat.h"
#include "ui/battle/CGamePopManager.h"
#include "ui/battle/FairyRewards.h"
#include "ui/battle/HudText.h"
#include "ui/battle/HudWidgets.h"

namespace gs {
namespace {

// Invoke and CancelInvoke must use the same id, or the pending close would not be found.
const NameId kCancelGetRewardAD{"OnPopCancelGetRewardADBtn"};
constexpr std::string_view kMapMode = "MinimapMode";

std::string GemsText(int gems) { return FormatNumber(static_cast<long long>(gems), "#,##0"); }

// Two gems and one per full ten minutes left; a wait past any real one (a damaged save) is held
// at a price no player has, rather than overflowing.
int RevivePrice(float secondsLeft) {
    constexpr double kMostSteps = 1e9;
    // Only full steps count: 599 seconds give 0 + 2 = 2 gems, 600 give 3 and 1500 give 4. A time
    // below zero is held at no steps. The clamp has to come before the cast, because converting a
    // double too large for int is undefined.
    const double steps = std::clamp(
        std::floor(double{secondsLeft} / CGamePopManager::kReviveStepSeconds), 0.0, kMostSteps);
    return static_cast<int>(steps) + CGamePopManager::kReviveBaseGems;
}

// Returns nullptr for an index outside the list, including the -1 that heroIndex starts with, so
// callers can stop quietly.
CPlayerHero* HeroAt(int index) {
    if (index < 0 || static_cast<size_t>(index) >= CCommon::hero.size()) return nullptr;
    return &CCommon::hero[static_cast<size_t>(index)];
}

// Opens `pop` and raises its flag.
void OpenPop(GamePop& pop, bool& isActive) {
    // The back key goes by this flag, so flag and pop-up must change together; open through this
    // helper and close through CancelPop.
    isActive = true;
    pop.Open();
}

void CancelPop(GamePop& pop, bool& isActive) {
    isActive = false;
    pop.Cancel();
}

}  // namespace

// Seal.

void CGamePopManager::OnSealBtn() {
    if (CGameMode::instance == nullptr) return;
    // Read once, so the price and the text speak of the same floors.
    const int sealed = CGameMode::SealedFloor();
    SetSealPrice(SealPrice(*CGameMode::instance, sealed, CCommon::difficulty));
    hud::SetText(sealInfoTxt, SealFloorsText(sealed));
    OpenPop(sealPop, isActiveSealPop);
}

void CGamePopManager::SetSealPrice(const Decimal& price) {
    // The number is kept beside the label because payment and the price colour work from it.
    sealPrice = price;
    hud::SetText(sealPriceTxt, CCommon::NumberToString(price));
}

void CGamePopManager::OnPopSeslBtn() {
    // When the payment is refused the pop-up stays open and its flag stays up.
    if (CGameMode::instance == nullptr || !PaySeal(*CGameMode::instance, sealPrice)) return;
    CancelPop(sealPop, isActiveSealPop);
}

void CGamePopManager::OnPopCancelSealBtn() { CancelPop(sealPop, isActiveSealPop); }

void CGamePopManager::ClosePopSeal() { sealPop.Hide(); }

// Revive.

void CGamePopManager::SetHeroIndex(int index) { heroIndex = index; }

void CGamePopManager::SetRevivePrice(int price) {
    revivePrice = price;
    hud::SetText(revivePriceTxt, GemsText(price));
}

void CGamePopManager::OnReviveBtn() {
    // -1 means no hero was named; the current one is taken then.
    if (heroIndex == -1) heroIndex = CCommon::curHeroIdx;
    const CPlayerHero* hero = HeroAt(heroIndex);
    if (hero == nullptr) return;
    // The price is fixed on opening. The periodic refresh compares it with the gems but does not
    // lower it as the wait runs down.
    SetRevivePrice(RevivePrice(CCommon::GetLeftTimeFromTick(hero->coolTime)));
    // Run before opening, so the pop-up does not appear with the colour and button state of an
    // earlier price.
    UpdatePopUI();
    OpenPop(revivePop, isActiveRevivePop);
}

void CGamePopManager::OnPopReviveBtn() {
    CPlayerHero* hero = HeroAt(heroIndex);
    // Tested again at the press, since the gems may have changed after the last refresh.
    if (hero == nullptr || CCommon::curGem < revivePrice) return;
    CCommon::curGem -= revivePrice;
    CancelPop(revivePop, isActiveRevivePop);
    // Zero ends the wait. The save comes after it, so the gems spent and the revival are stored
    // together.
    hero->coolTime = 0;
    CCommon::Save();
}

void CGamePopManager::OnPopCancelReviveBtn() { CancelPop(revivePop, isActiveRevivePop); }

void CGamePopManager::ClosePopRevive() { revivePop.Hide(); }

// Reset the skills' cool-down.

void CGamePopManager::SetResetSkillCoolPrice(int price) {
    resetSkillCoolPrice = price;
    hud::SetText(resetSkillCoolPriceTxt, GemsText(price));
}

// Opens the pop-up and charges nothing, whatever its name suggests; OnPopResetSkillCoolBtn takes
// the gems.
void CGamePopManager::OnResetSkillCoolPopOkBtn() {
    SetResetSkillCoolPrice(kResetSkillCoolGems);
    UpdatePopUI();
    OpenPop(resetSkillCoolPop, isActiveResetSkillCoolPop);
}

void CGamePopManager::OnPopResetSkillCoolBtn() {
    // Works on the current hero, not on heroIndex, which belongs to the revive pop-up.
    CPlayerHero* hero = HeroAt(CCommon::curHeroIdx);
    if (hero == nullptr || CCommon::curGem < resetSkillCoolPrice) return;
    CCommon::curGem -= resetSkillCoolPrice;
    CancelPop(resetSkillCoolPop, isActiveResetSkillCoolPop);
    // One payment clears every slot, however many skills are still waiting.
    hero->skillCoolTime.fill(Decimal::Zero);
    CCommon::Save();
}

void CGamePopManager::OnPopCancelResetSkillCoolBtn() {
    CancelPop(resetSkillCoolPop, isActiveResetSkillCoolPop);
}

void CGamePopManager::ClosePopResetSkillCool() { resetSkillCoolPop.Hide(); }

// Fairy rewards.

Decimal CGamePopManager::ShowReward(const ComponentRef<UISprite>& icon,
                                    const ComponentRef<UILabel>& amount, ViewADReward type,
                                    const Decimal& qnty) {
    const FairyRewardOffer offer = MakeFairyRewardOffer(type, qnty);
    if (UISprite* sprite = icon.Get()) sprite->sprite = std::string(offer.icon);
    hud::SetText(amount, offer.shown);
    // The offer's own quantity is returned, so callers grant exactly what belongs to the text on
    // show and not the raw amount they passed in.
    return offer.quantity;
}

void CGamePopManager::SetViewADReward(ViewADReward type, const Decimal& qnty) {
    viewADRewardType = type;
    viewADRewardQnty = qnty;
}

void CGamePopManager::OnViewADPopBtn() {
    // The raw amount is overwritten with the amount to pay, so SetViewADReward has to be called
    // before each opening.
    viewADRewardQnty =
        ShowReward(viewADRewardIcon, viewADReward, viewADRewardType, viewADRewardQnty);
    OpenPop(viewADPop, isActiveViewADPop);
}

void CGamePopManager::OnPopVewADBtn() {
    // This reward is paid on OK only; cancelling closes the pop-up without granting it.
    GetReward();
    AdvertCreditTarget::Add();
    CancelPop(viewADPop, isActiveViewADPop);
}

void CGamePopManager::GetReward() {
    GrantFairyReward(viewADRewardType, viewADRewardQnty, kViewADBoosterSeconds);
}

void CGamePopManager::OnPopCancelViewADBtn() { CancelPop(viewADPop, isActiveViewADPop); }

void CGamePopManager::ClosePopViewAd() { viewADPop.Hide(); }

void CGamePopManager::SetAutoADReward(ViewADReward type, const Decimal& qnty) {
    getRewardADRewardType = type;
    getRewardADRewardQnty = qnty;
}

void CGamePopManager::OnGetRewardADPopBtn() {
    getRewardADRewardQnty = ShowReward(getRewardADRewardIcon, getRewardADReward,
                                       getRewardADRewardType, getRewardADRewardQnty);
    // Paid on opening, unlike the touched fairy's reward, so the player loses nothing however the
    // notice is closed. It must follow ShowReward, which settles the quantity.
    GrantFairyReward(getRewardADRewardType, getRewardADRewardQnty, kAutoADBoosterSeconds);
    OpenPop(getRewardADPop, isActiveGetRewardADPop);
    // Drops the close still pending from an earlier notice. With one shown at 0 seconds and
    // another at 6, the second stays until 16 instead of vanishing at 10.
    CancelInvoke(kCancelGetRewardAD);
    Invoke(kCancelGetRewardAD, kAutoRewardShowTime, &CGamePopManager::OnPopCancelGetRewardADBtn);
}

void CGamePopManager::OnPopCancelGetRewardADBtn() {
    // Needed when the player closes the notice early; the timer left over could otherwise close a
    // later one.
    CancelInvoke(kCancelGetRewardAD);
    CancelPop(getRewardADPop, isActiveGetRewardADPop);
}

void CGamePopManager::ClosePopGetRewardAd() { getRewardADPop.Hide(); }

void CGamePopManager::OfferViewADReward(ViewADReward type, const Decimal& qnty) {
    // The offer is stored first because opening the pop-up reads it from the fields.
    SetViewADReward(type, qnty);
    OnViewADPopBtn();
}

void CGamePopManager::GrantAutoADReward(ViewADReward type, const Decimal& qnty) {
    SetAutoADReward(type, qnty);
    OnGetRewardADPopBtn();
}

// Leaving for the tower map.

// The banner advert may show while the pop-up is open.
void CGamePopManager::OnGoMapBtn() {
    OpenPop(goMapPop, isActiveMenuPop);
    BannerMode::Set(1);
}

void CGamePopManager::OnPopGoMapBtn() {
    // Closes the pop-up and resets the banner before asking for the map. If there is no mode
    // control object, those two steps are all that happens.
    CancelPop(goMapPop, isActiveMenuPop);
    BannerMode::Set(0);
    if (GameObject* control = GetWorld().Find("ModeControl"))
        control->SendMessage(kSetMode, kMapMode);
}

void CGamePopManager::OnPopCancelGoMapBtn() {
    CancelPop(goMapPop, isActiveMenuPop);
    // Both ways out of this pop-up must undo the banner mode set on opening.
    BannerMode::Set(0);
}

void CGamePopManager::ClosePopGoMap() { goMapPop.Hide(); }

}  // namespace gs
