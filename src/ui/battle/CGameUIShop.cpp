// The battle HUD's shop tab: its rows, their refresh and the purchases behind their buttons.
#include "core/CCommon.h"
#include "ui/battle/CGameUI.h"
#include "ui/battle/CShopItem.h"
#include "ui/battle/ShopSlots.h"

namespace gs {

void CGameUI::BuildShop() {
    // The handler holds this HUD's address, so the shop rows must not call it after the HUD is
    // gone.
    shopItem = shop::MakeItems(shopItemRes, shopGrid, shopItemIcons,
                               [this](int num) { shop::PressSlot(*this, num); });
    SetShopBtn();
}

void CGameUI::UpdateShop() {
    // Kept in the HUD as well as shown; SetShopBtn only fills the rows and leaves buyGoldQnt
    // alone.
    buyGoldQnt = CCommon::GetGoldBuyValue();
    shop::FillItems(shopItem, buyGoldQnt);
}

void CGameUI::SetShopBtn() { shop::FillItems(shopItem, CCommon::GetGoldBuyValue()); }

void CGameUI::OnBuyAutoFairyBtn() { CCommon::BuyAutoFairy(); }

void CGameUI::OnBuyGoldBtn() { CCommon::BuyGold(); }

void CGameUI::OnBuyExpBoosterBtn() {
    const int gemsBefore = CCommon::curGem;
    shop::BuyExpBooster();
    // The drop in gems is the sign that the purchase went through: from 50 to 30 the notice names
    // 20, and with no drop there is no notice.
    if (CCommon::curGem < gemsBefore) ShowBoosterNotice(gemsBefore - CCommon::curGem);
}

void CGameUI::OnBuyTimeBoosterBtn() { shop::BuyTimeBooster(); }

void CGameUI::buy_gem_for_ad_count(int ad_cout) {
    // The rows are filled again at once only when the exchange reports success.
    if (shop::ExchangeAdvertPoints(GetWorld(), ad_cout)) SetShopBtn();
}

}  // namespace gs
