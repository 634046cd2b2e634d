#pragma once
// One slot of the shop (battle tab and lobby pop alike): its icon, name, info, the buy button
// with its caption, gem mark and price. Slots 0-5 follow the gems every frame: a price the gems
// do not cover is red and its button disabled; a booster that still runs cannot be bought again.
#include <cstdint>
#include <string_view>

#include "core/NumberNotation.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/ShownText.h"
#include "engine/util/Decimal.h"
#include "engine/util/SameInputs.h"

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
    // Stores the price and slot number and shows the caption and price the slot has (each text
    // built again only when its inputs or the text table changed).
    void SetPrice(const Decimal& itemPrice, int slot);
    // What the slot's name and info follow besides the slot: the text table, the number notation
    // and the gold one purchase gives (the gold slot's info).
    struct TextInputs {
        uint64_t textRevision = 0;
        NumberNotation notation = NumberNotation::Letters;
        Decimal goldBuyValue;
    };
    // SetData with slot `slot`'s name and info, unless the labels still show them.
    void ShowData(int slot, const TextInputs& inputs);
    void ActiveGemSpr(bool shown);
    void SetIcon(std::string_view sprite);

    void Fields(FieldVisitor& fields) override;

  protected:
    void Update() override;

  private:
    void FindParts();
    void ShowAffordable(bool affordable);
    void SetEnabled(bool enabled);

    // The name and info labels with their revisions, and what they were last set from.
    SameInputs<ComponentRef<UILabel>, uint64_t, ComponentRef<UILabel>, uint64_t, int, uint64_t,
               NumberNotation, Decimal>
        dataShown_;
    ComponentRef<UILabel> caption_;  // the buy button's child "Label"
    ShownText<int, uint64_t> captionShown_;
    ShownText<Decimal, int, uint64_t> priceShown_;
};

}  // namespace gs
