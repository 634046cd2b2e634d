#pragma once
// One slot of the shop (battle tab and lobby pop alike): its icon, name, info, the buy button
// with its caption, gem mark and price. Slots 0-5 follow the gems every frame: a price the gems
// do not cover is red and its button disabled; a booster that still runs cannot be bought again.
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/util/Decimal.h"

namespace gs {

class UIButton;
class UILabel;
class UISprite;

class CShopItem : public Component {
  public:
    ComponentRef<UILabel> name, info, priceTxt;  // priceTxt is "buyBtn/price"
    ComponentRef<UIButton> buyBtn;               // with a child "Label", its caption
    ObjectRef buyBtnGem;                         // the gem mark beside the price
    ComponentRef<UISprite> icon;

    Decimal price;  // gems
    int num = 0;    // slot number

    // The value fields above, once for the layout and the console.
    template <class Self, class Visit>
    static void VisitFields(Self& r, Visit&& visit) {
        visit("price", r.price);
        visit("num", r.num);
    }

    void SetData(std::string_view itemName, std::string_view itemInfo);
    // Stores the price and slot number and shows the caption and price the slot has.
    void SetPrice(const Decimal& itemPrice, int slot);
    void ActiveGemSpr(bool shown);
    void SetIcon(std::string_view sprite);

    void Fields(FieldVisitor& fields) override;

  protected:
    void Update() override;

  private:
    void ShowAffordable(bool affordable);
    void SetEnabled(bool enabled);
};

}  // namespace gs
