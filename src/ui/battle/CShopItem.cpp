/*
 * Drives one shop slot: callers give it texts, a price and a slot number, and Update then colours
 * the price and switches the buy button by the gems held. SetPrice stores the `price` and `num`
 * that Update reads, so it has to run before the slot can follow its real price. Texts pass
 * through caches keyed on their inputs, which lets callers refresh a slot often without setting
 * its labels again.
 */
#include "ui/battle/CShopItem.h"

#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/util/NumberFormat.h"
#include "ui/battle/HudWidgets.h"
#include "ui/battle/ShopSlots.h"

namespace gs {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};

// The caption of a button that exchanges advert points; every other slot's says "buy".
constexpr std::string_view kWatchAdvertText = "uishopwatchad";
constexpr std::string_view kBuyText = "uibuy";
constexpr std::string_view kPointPriceText = "uishoppointprice";  // "{0}" the points
constexpr std::string_view kPointsText = "uiadpoints";

template <class Widget>
void FindChild(ComponentRef<Widget>& widget, const GameObject& owner, std::string_view path) {
    // A widget that is already set is kept. The search runs only while it is empty, so a later
    // call can still find a child that was missing before.
    if (widget) return;
    if (const GameObject* child = owner.FindChild(path)) widget = child->GetComponent<Widget>();
}

std::string PriceText(const Decimal& price, int slot) {
    if (slot < shop::kFirstExchangeSlot) return FormatNumber(price, "#,##0");
    // Slots fall into three ranges: gem prices first, then kPricedExchanges slots priced in
    // points, then the rest with a fixed text. ExchangeOfSlot is dereferenced in the middle range
    // only.
    if (slot < shop::kFirstExchangeSlot + shop::kPricedExchanges)
        return CDataBase::GetText(kPointPriceText, {shop::ExchangeOfSlot(slot)->points});
    return CDataBase::GetText(kPointsText);
}

// Whether slot `slot` may be bought now, the gems allowing: a booster only while none runs.
bool SlotOpen(int slot) {
    switch (slot) {
        case shop::kAutoFairySlot:
            return CCommon::boostFairyTime <= 0;
        case shop::kSpeedBoosterSlot:
            return CCommon::boostSpeedTime <= 0;
        case shop::kExpBoosterSlot:
            return CCommon::boostExpTime <= 0;
        default:
            return true;
    }
}

}  // namespace

void CShopItem::Fields(FieldVisitor& fields) {
    fields("name", name)("info", info)("priceTxt", priceTxt)("buyBtn", buyBtn);
    fields("buyBtnGem", buyBtnGem)("icon", icon);
    VisitFields(*this,
                [&fields](std::string_view fieldName, auto& field) { fields(fieldName, field); });
}

void CShopItem::SetData(std::string_view itemName, std::string_view itemInfo) {
    hud::SetText(name, itemName);
    hud::SetText(info, itemInfo);
}

void CShopItem::ShowData(int slot, const TextInputs& inputs) {
    // The label revisions belong to the key so that a text set from elsewhere, such as by a direct
    // SetData, is noticed and replaced. A missing label counts as revision 0.
    const auto revisionOf = [](const ComponentRef<UILabel>& label) {
        const UILabel* target = label.Get();
        return target != nullptr ? target->Revision() : 0;
    };
    if (dataShown_.Holds(name, revisionOf(name), info, revisionOf(info), slot, inputs.textRevision,
                         inputs.notation, inputs.goldBuyValue))
        return;
    SetData(shop::NameOfSlot(slot), shop::InfoOfSlot(slot, inputs.goldBuyValue));
    // The revisions are read again here because SetData may just have moved them; keeping the
    // earlier ones would make the next Holds fail.
    dataShown_.Keep(name, revisionOf(name), info, revisionOf(info), slot, inputs.textRevision,
                    inputs.notation, inputs.goldBuyValue);
}

void CShopItem::SetPrice(const Decimal& itemPrice, int slot) {
    price = itemPrice;
    num = slot;
    // Has to come before the two Show calls, which need the caption and price labels it finds.
    FindParts();
    const uint64_t revision = CDataBase::TextRevision();
    captionShown_.Show(
        caption_,
        [slot] {
            const bool exchange = slot >= shop::kFirstExchangeSlot;
            return CDataBase::GetText(exchange ? kWatchAdvertText : kBuyText);
        },
        slot, revision);
    priceShown_.Show(
        priceTxt, [this, slot] { return PriceText(price, slot); }, price, slot, revision);
}

void CShopItem::FindParts() {
    FindChild(priceTxt, Owner(), "buyBtn/price");
    FindChild(buyBtn, Owner(), "buyBtn");
    // Relies on the line above having found the button, since the caption is looked for beneath
    // it.
    if (!caption_) caption_ = hud::ChildLabel(buyBtn ? &buyBtn->Owner() : nullptr);
}

void CShopItem::ActiveGemSpr(bool shown) { hud::Show(buyBtnGem, shown); }

void CShopItem::SetIcon(std::string_view sprite) {
    if (UISprite* target = icon.Get()) target->sprite = sprite;
}

void CShopItem::Update() {
    // Slots from kRefreshedSlots on keep their colour and button state, as their price is not
    // compared with the gems.
    if (num >= shop::kRefreshedSlots) return;
    // Having exactly the price is enough: at a price of 100, 100 gems show white and 99 show red.
    const bool affordable = Decimal(CCommon::curGem) >= price;
    ShowAffordable(affordable);
    // A running booster disables the button but leaves an affordable price white, because the
    // colour speaks for the gems alone.
    SetEnabled(affordable && SlotOpen(num));
}

void CShopItem::ShowAffordable(bool affordable) {
    hud::SetColor(priceTxt, affordable ? kWhite : kRed);
}

void CShopItem::SetEnabled(bool enabled) {
    if (UIButton* button = buyBtn.Get()) button->SetInteractable(enabled);
}

}  // namespace gs
