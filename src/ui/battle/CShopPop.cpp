/*
 * Runs the shop window: it makes the item rows on waking, fills them from the shop rules, and
 * opens or closes through the UIPopup on its own object. Named messages reach SetActivePop and
 * OnCloseBtn through the handler table, while a press in a row goes to shop::PressSlot with this
 * pop and the slot number.
 */
#include "ui/battle/CShopPop.h"

#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPopup.h"
#include "ui/battle/CShopItem.h"
#include "ui/battle/HudWidgets.h"
#include "ui/battle/ShopSlots.h"

namespace gs {
namespace {

constexpr std::string_view kTitleText = "uiingamemenushop";

const hud::MessageHandler<CShopPop> kHandlers[] = {
    {"SetActivePop", &CShopPop::SetActivePop},
    {"OnCloseBtn", &CShopPop::OnCloseBtn},
};

}  // namespace

void CShopPop::Fields(FieldVisitor& fields) {
    fields("popBg", popBg)("grid", grid)("shopPopTitle", shopPopTitle);
    fields("shopItemRes", shopItemRes)("shopItemIcons", shopItemIcons)("shopItem", shopItem);
}

bool CShopPop::OnMessage(MessageId id, const MessageArg& arg) {
    return hud::RunHandler(kHandlers, *this, id) || Component::OnMessage(id, arg);
}

// The rows are made as soon as the pop exists: its opener may open it before its first frame.
void CShopPop::Awake() { MakeItems(); }

void CShopPop::Start() { SetShopBtn(); }

void CShopPop::MakeItems() {
    // The callback keeps `this`, so the rows must not be pressed after this component is gone.
    shopItem = shop::MakeItems(shopItemRes, grid, shopItemIcons,
                               [this](int num) { shop::PressSlot(*this, num); });
}

UIPopup* CShopPop::Popup() const { return Owner().GetComponent<UIPopup>(); }

void CShopPop::SetShopBtn() { shop::FillItems(shopItem, CCommon::GetGoldBuyValue()); }

void CShopPop::SetActivePop() {
    hud::SetText(shopPopTitle, CDataBase::GetText(kTitleText));
    // The rows are filled again at each opening, before the window shows, as the gold value may
    // have changed while it was closed.
    SetShopBtn();
    if (UIPopup* popup = Popup()) popup->Open();
}

void CShopPop::OnCloseBtn() {
    // Lowered at once, without waiting for the window to finish closing. An object without a
    // UIPopup is simply switched off.
    CCommon::isActiveShopPop = false;
    if (UIPopup* popup = Popup()) {
        popup->Close();
    } else {
        SetInActivePop();
    }
}

void CShopPop::SetInActivePop() { Owner().SetActive(false); }

void CShopPop::OnBuyAutoFairyBtn() { CCommon::BuyAutoFairy(); }

void CShopPop::OnBuyGoldBtn() { CCommon::BuyGold(); }

void CShopPop::OnBuyTimeBoosterBtn() { shop::BuyTimeBooster(); }

void CShopPop::OnBuyExpBoosterBtn() { shop::BuyExpBooster(); }

void CShopPop::buy_gem_for_ad_count(int ad_cout) {
    // Only an exchange that went through fills the rows again.
    if (shop::ExchangeAdvertPoints(GetWorld(), ad_cout)) SetShopBtn();
}

}  // namespace gs
