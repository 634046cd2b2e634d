#pragma once
// One row of the soldier tab: a soldier type's name, icon, level, appear count-down, damage (or
// healing), life, speed, soldiers on the field, medals and the price of its next level. Its
// level-up button buys one level; after a purchase the x10 and x100 buttons offer ten or a
// hundred levels for 5 s of game time while the gold covers ten or a hundred times the new price.
// The HUD makes one row per soldier type and pushes the values every 0.1 s.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/NumberNotation.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/ShownText.h"
#include "engine/util/Decimal.h"
#include "engine/util/SameInputs.h"

namespace gs {

class UIButton;
class UIGauge;
class UILabel;
class UISprite;

class CSoldierListItem : public Component {
  public:
    static constexpr float kBulkButtonTime = 5;  // game seconds the x10 / x100 buttons stay

    ComponentRef<UISprite> icon;  // carries the type's tooltip
    ComponentRef<UILabel> nameTxt, lvTxt, limitTxt, apearSpeedTxt, dmgTxt, lifeTxt, MovSpdTxt,
        upPriceTxt;
    ComponentRef<UIGauge> apearSpeed;
    ComponentRef<UIButton> upBtn;  // its child sprite "icon" shows the currency
    ComponentRef<UILabel> medalLabel;
    ObjectRef upgrade10Btn, upgrade100Btn;

    int medal = 0;
    int unitIndex = 0;
    Decimal level;             // as last pushed by the HUD
    float upgrade100Time = 0;  // game seconds the bulk buttons stay shown

    // The value fields above, once for the layout and the console.
    template <class Self, class Visit>
    static void VisitFields(Self& r, Visit&& visit) {
        visit("medal", r.medal);
        visit("unitIndex", r.unitIndex);
        visit("level", r.level);
        visit("upgrade100Time", r.upgrade100Time);
    }

    // One-time fill at creation: row number, name, icon with its tooltip, stat captions.
    void SetSoldierListItem(int playerUnitIndex, std::string_view iconSprite);
    // The values of each HUD refresh.
    void UpdateSoldierListItem(const Decimal& lv, float delay, const Decimal& dmg,
                               const Decimal& life, float move, const Decimal& price);
    void UpdateApearSpdGauge(float value);
    void SetLimitTxt(int curUnit, int maxUnit);
    void SetMedalQnty(int qnty);

    // Buttons.
    void OnLvUpBtn();
    void OnUpgrade10Btn();
    void OnUpgrade100Btn();

    // One level at the record's current price; nothing when the money does not cover it.
    void DoUpgrade();
    // Shows the x10 / x100 buttons while the gold covers ten / a hundred of the new price.
    void Check100_10Btn();
    // "uibuy" on the button's child "Label" while the type is not owned, "uilevelup" after.
    void SetBtnTxt(const GameObject* button);
    void SetUpBtnStat(bool usable);

    void SetNameTxt(std::string_view text);
    void SetIcon(std::string_view sprite);
    void SetLvTxt(const Decimal& lv);
    void SetApearSpeedTxt(float delay);
    void SetDmgValueTxt(const Decimal& dmg);
    void SetLifeValueTxt(const Decimal& life);
    void SetMovSpdValueTxt(float move);
    void SetPriceTxt(const Decimal& price);
    void SetVisibleUpgrade10Btn(bool shown);
    void SetVisibleUpgrade100Btn(bool shown);

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    void SetStatCaptions();
    void SetButtonTexts();
    void BuyLevels(int count);
    // The type's name and description for the icon's tooltip.
    void SetTooltip();
    void SetPriceIcon(std::string_view sprite);

    // What each value label was last built from (the refresh formats only what changed).
    ShownText<Decimal> lvShown_, dmgShown_, lifeShown_;
    ShownText<float, uint64_t> apearSpeedShown_;  // the delay and the text revision
    SameInputs<uint64_t> apearCaption_;           // the text revision of apearCaptionText_
    std::string apearCaptionText_;
    ShownText<float> movSpdShown_;
    ShownText<Decimal, NumberNotation> priceShown_;
    ShownText<int, int> limitShown_;
    ShownText<int> medalShown_;
    ComponentRef<UISprite> priceIcon_;  // upBtn's child "icon", found once
};

}  // namespace gs
