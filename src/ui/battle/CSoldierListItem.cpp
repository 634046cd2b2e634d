/*
 * Shows one soldier type as a row and buys its levels. SetSoldierListItem binds the row to an
 * index, which later calls use to reach the unit table, CCommon::unit and SoldierLevelUp, so it
 * has to come first. UpdateSoldierListItem then passes the current values to the labels through
 * caches that skip unchanged texts. After a purchase, Check100_10Btn decides whether to offer the
 * ten and hundred level buttons, and one timer shared by both hides them again in Update.
 */
#include "ui/battle/CSoldierListItem.h"

#include "battle/GameCenterLink.h"
#include "core/CCommon.h"
#include "core/SoldierLevelUp.h"
#include "data/CDataBase.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameTime.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGauge.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/util/NumberFormat.h"
#include "ui/battle/CToolTip.h"
#include "ui/battle/HudWidgets.h"

namespace gs {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr std::string_view kGemIcon = "gem", kCoinIcon = "coin";
constexpr int kTenLevels = 10;
constexpr int kHundredLevels = 100;

const hud::MessageHandler<CSoldierListItem> kHandlers[] = {
    {"OnLvUpBtn", &CSoldierListItem::OnLvUpBtn},
    {"OnUpgrade10Btn", &CSoldierListItem::OnUpgrade10Btn},
    {"OnUpgrade100Btn", &CSoldierListItem::OnUpgrade100Btn},
};

using hud::SetText;

void SetChildText(const GameObject& row, std::string_view path, std::string_view text) {
    // A row without this child, or a child without a label, is accepted and left as it is.
    const GameObject* child = row.FindChild(path);
    if (auto* label = child != nullptr ? child->GetComponent<UILabel>() : nullptr)
        label->SetText(text);
}

void SetChildSprite(const GameObject* owner, std::string_view path, std::string_view sprite) {
    const GameObject* child = owner != nullptr ? owner->FindChild(path) : nullptr;
    if (auto* target = child != nullptr ? child->GetComponent<UISprite>() : nullptr)
        target->sprite = sprite;
}

const CUnitData* UnitDataOf(int row) {
    const auto& table = CDataBase::unit();
    // A row outside the table gives null, so callers test the result before they read from it.
    if (row < 0 || static_cast<size_t>(row) >= table.size()) return nullptr;
    return &table[static_cast<size_t>(row)];
}

// The soldier rows run through the five unit types in their order, so rows 4, 9 and 14 heal.
bool IsHealerRow(int row) {
    constexpr int kUnitTypes = 5;
    return row % kUnitTypes == static_cast<int>(enumUnitType::healer);
}

}  // namespace

void CSoldierListItem::Fields(FieldVisitor& fields) {
    fields("icon", icon)("nameTxt", nameTxt)("lvTxt", lvTxt)("limitTxt", limitTxt);
    fields("apearSpeedTxt", apearSpeedTxt)("dmgTxt", dmgTxt)("lifeTxt", lifeTxt);
    fields("MovSpdTxt", MovSpdTxt)("upPriceTxt", upPriceTxt)("apearSpeed", apearSpeed);
    fields("upBtn", upBtn)("medalLabel", medalLabel)("upgrade10Btn", upgrade10Btn);
    fields("upgrade100Btn", upgrade100Btn);
    VisitFields(*this, [&fields](std::string_view name, auto& field) { fields(name, field); });
}

bool CSoldierListItem::OnMessage(MessageId id, const MessageArg& arg) {
    return hud::RunHandler(kHandlers, *this, id) || Component::OnMessage(id, arg);
}

void CSoldierListItem::SetSoldierListItem(int playerUnitIndex, std::string_view iconSprite) {
    // Stored first because the name, the tooltip and the stat captions below are all chosen by it.
    unitIndex = playerUnitIndex;
    if (const CUnitData* data = UnitDataOf(unitIndex))
        SetNameTxt(CDataBase::GetText(data->nameTextID));
    SetIcon(iconSprite);
    SetTooltip();
    SetStatCaptions();
}

void CSoldierListItem::SetTooltip() {
    const CUnitData* data = UnitDataOf(unitIndex);
    const UISprite* sprite = icon.Get();
    // The tooltip component is looked up on the icon's object, not on the row itself, so a row
    // without an icon gets no tooltip text.
    CToolTip* tip = sprite != nullptr ? sprite->Owner().GetComponent<CToolTip>() : nullptr;
    if (data != nullptr && tip != nullptr)
        tip->SetTooltip(CDataBase::GetText(data->nameTextID), CDataBase::GetText(data->descTextID));
}

// The healers' first stat is their healing, everyone else's their damage.
void CSoldierListItem::SetStatCaptions() {
    const bool healer = IsHealerRow(unitIndex);
    SetChildText(Owner(), "stat/statBg_1/Label", CDataBase::GetText(healer ? "uiheal" : "uipower"));
    SetChildSprite(&Owner(), "stat/statBg_1/Sprite", healer ? "icon_heal" : "icon_DMG");
    SetChildText(Owner(), "stat/statBg_2/Label", CDataBase::GetText("uihp"));
    SetChildText(Owner(), "stat/statBg_3/Label", CDataBase::GetText("uispeed"));
}

void CSoldierListItem::Start() {
    SetVisibleUpgrade10Btn(false);
    SetVisibleUpgrade100Btn(false);
    SetButtonTexts();
}

void CSoldierListItem::Update() {
    // Zero or less means that no offer is running. Otherwise the time counts down, and the frame
    // in which it runs out hides both buttons together.
    if (upgrade100Time <= 0) return;
    upgrade100Time -= Time().DeltaTime();
    if (upgrade100Time > 0) return;
    SetVisibleUpgrade10Btn(false);
    SetVisibleUpgrade100Btn(false);
}

// An offer ends with the row's showing, so a row enabled again starts without the bulk buttons.
// Time left on the timer does no harm: running out only hides them once more, and a new offer sets
// it afresh.
void CSoldierListItem::OnDisable() {
    SetVisibleUpgrade10Btn(false);
    SetVisibleUpgrade100Btn(false);
}

void CSoldierListItem::UpdateSoldierListItem(const Decimal& lv, float delay, const Decimal& dmg,
                                             const Decimal& life, float move,
                                             const Decimal& price) {
    // A type not owned yet shows what its first level brings (each label set once, so an
    // unchanged row lays nothing out again).
    const CUnitData* data = lv.Sign() > 0 ? nullptr : UnitDataOf(unitIndex);
    SetLvTxt(lv);
    SetApearSpeedTxt(delay);
    // `data` is null for an owned type and also for an index outside the table; in both cases the
    // values passed in are shown.
    SetDmgValueTxt(data != nullptr ? data->power : dmg);
    SetLifeValueTxt(data != nullptr ? data->hp : life);
    SetMovSpdValueTxt(move);
    SetPriceTxt(price);
    level = lv;
    const size_t row = static_cast<size_t>(unitIndex);
    SetPriceIcon(SoldierLevelUp::PaysWithGems(row) ? kGemIcon : kCoinIcon);
    SetUpBtnStat(SoldierLevelUp::CanPay(row));
}

void CSoldierListItem::SetPriceIcon(std::string_view sprite) {
    // The icon is searched for under the upgrade button until it is found, then kept in priceIcon_
    // for later calls.
    UISprite* target = priceIcon_.Get();
    if (target == nullptr) {
        const UIButton* button = upBtn.Get();
        const GameObject* child = button != nullptr ? button->Owner().FindChild("icon") : nullptr;
        priceIcon_ = child != nullptr ? child->GetComponent<UISprite>() : nullptr;
        target = priceIcon_.Get();
    }
    // Compared first, so an unchanged icon is not written again on each refresh.
    if (target != nullptr && target->sprite != sprite) target->sprite = sprite;
}

void CSoldierListItem::UpdateApearSpdGauge(float value) {
    if (UIGauge* gauge = apearSpeed.Get()) gauge->SetValue(value);
}

void CSoldierListItem::SetLimitTxt(int curUnit, int maxUnit) {
    // The text is built from both counts, so both form the key: 3 of 10 reads "( 3 / 10 )".
    limitShown_.Show(
        limitTxt,
        [&] { return "( " + std::to_string(curUnit) + " / " + std::to_string(maxUnit) + " )"; },
        curUnit, maxUnit);
}

void CSoldierListItem::SetMedalQnty(int qnty) {
    medal = qnty;
    medalShown_.Show(
        medalLabel, [qnty] { return "X " + std::to_string(qnty); }, qnty);
}

// One flag sets both the button and the price colour, so a red price goes with a disabled button.
void CSoldierListItem::SetUpBtnStat(bool usable) {
    if (UIButton* button = upBtn.Get()) button->SetInteractable(usable);
    hud::SetColor(upPriceTxt, usable ? kWhite : kRed);
}

void CSoldierListItem::DoUpgrade() { SoldierLevelUp::Buy(static_cast<size_t>(unitIndex)); }

void CSoldierListItem::OnLvUpBtn() {
    GameCenterLink::UnlockAchievement("levelup_unit");
    DoUpgrade();
    CCommon::Save();
    CCommon::Calc();
    // Comes after the purchase and Calc, so the bulk offer is judged by the price and the gold
    // they leave behind.
    Check100_10Btn();
    SetButtonTexts();
}

void CSoldierListItem::OnUpgrade10Btn() { BuyLevels(kTenLevels); }

void CSoldierListItem::OnUpgrade100Btn() { BuyLevels(kHundredLevels); }

// Each step pays the price of its own level; steps the money no longer covers buy nothing.
void CSoldierListItem::BuyLevels(int count) {
    GameCenterLink::UnlockAchievement("levelup_unit");
    // Calc belongs inside the loop: it lets each step start from figures that include the step
    // before. The loop does not stop early, so it makes all its passes even when the money runs
    // out at once.
    for (int step = 0; step < count; ++step) {
        DoUpgrade();
        CCommon::Calc();
    }
    // Saved once after the last step, which spares up to a hundred separate saves.
    CCommon::Save();
    Check100_10Btn();
    SetButtonTexts();
}

void CSoldierListItem::Check100_10Btn() {
    if (unitIndex < 0 || static_cast<size_t>(unitIndex) >= CCommon::unit.size()) return;
    // The offer multiplies the present price by the number of levels: at a price of 50, 500 gold
    // brings up the ten button and 5000 the hundred button as well. As each step pays its own
    // level's price, this is an estimate and does not promise that every step will buy.
    const Decimal& price = CCommon::unit[static_cast<size_t>(unitIndex)].price;
    const auto covers = [&price](int times) {
        // A saturated price no longer tells the real cost, so it brings no offer. The saturating
        // product keeps a large price from overflowing when multiplied.
        return !price.IsSaturated() && CCommon::curGold >= Decimal::SaturatingMul(price, times);
    };
    SetVisibleUpgrade10Btn(covers(kTenLevels));
    SetVisibleUpgrade100Btn(covers(kHundredLevels));
}

void CSoldierListItem::SetButtonTexts() {
    if (const UIButton* button = upBtn.Get()) SetBtnTxt(&button->Owner());
    SetBtnTxt(upgrade10Btn.Get());
    SetBtnTxt(upgrade100Btn.Get());
}

void CSoldierListItem::SetBtnTxt(const GameObject* button) {
    // An index outside CCommon::unit leaves the caption unchanged.
    if (button == nullptr || unitIndex < 0 ||
        static_cast<size_t>(unitIndex) >= CCommon::unit.size())
        return;
    // Level zero means not owned yet, so the first purchase turns the caption from buying to
    // levelling up. That is why both purchase paths call SetButtonTexts at their end.
    const bool owned = CCommon::unit[static_cast<size_t>(unitIndex)].level != Decimal::Zero;
    if (UILabel* label = hud::ChildLabel(button))
        label->SetText(CDataBase::GetText(owned ? "uilevelup" : "uibuy"));
}

void CSoldierListItem::SetNameTxt(std::string_view text) { SetText(nameTxt, text); }

void CSoldierListItem::SetIcon(std::string_view sprite) {
    if (UISprite* target = icon.Get()) target->sprite = sprite;
}

void CSoldierListItem::SetLvTxt(const Decimal& lv) {
    // The fraction is cut off, not rounded, so level 12.7 reads "LV. 12".
    lvShown_.Show(
        lvTxt, [&lv] { return "LV. " + Decimal::Floor(lv).ToString(); }, lv);
}

void CSoldierListItem::SetApearSpeedTxt(float delay) {
    // The text revision is in the key so that a new text table renews the label even while the
    // delay stands still.
    const uint64_t revision = CDataBase::TextRevision();
    apearSpeedShown_.Show(
        apearSpeedTxt,
        [this, delay, revision] {
            // The count-down changes the text every tenth of a second; its caption only with
            // the language.
            if (!apearCaption_.Holds(revision)) {
                apearCaptionText_ = CDataBase::GetText("uiapeartime");
                apearCaption_.Keep(revision);
            }
            return apearCaptionText_ + FormatNumber(delay, "N1");
        },
        delay, revision);
}

void CSoldierListItem::SetDmgValueTxt(const Decimal& dmg) {
    dmgShown_.Show(
        dmgTxt, [&dmg] { return FormatNumber(dmg, "#,##0"); }, dmg);
}

void CSoldierListItem::SetLifeValueTxt(const Decimal& life) {
    lifeShown_.Show(
        lifeTxt, [&life] { return FormatNumber(life, "#,##0"); }, life);
}

void CSoldierListItem::SetMovSpdValueTxt(float move) {
    // Two decimals are kept, so a speed of 1.5 reads "1.50".
    movSpdShown_.Show(
        MovSpdTxt, [move] { return FormatNumber(move, "F2"); }, move);
}

void CSoldierListItem::SetPriceTxt(const Decimal& price) {
    // The number notation is part of the key because the same price can read differently once the
    // notation is switched.
    priceShown_.Show(
        upPriceTxt, [&price] { return CCommon::NumberToString(price); }, price,
        CurrentNumberNotation());
}

void CSoldierListItem::SetVisibleUpgrade10Btn(bool shown) {
    hud::Show(upgrade10Btn, shown);
    // Only showing restarts the shared timer. When Check100_10Btn shows the ten button and then
    // hides the hundred one, the ten button therefore keeps its full time.
    if (shown) upgrade100Time = kBulkButtonTime;
}

void CSoldierListItem::SetVisibleUpgrade100Btn(bool shown) {
    hud::Show(upgrade100Btn, shown);
    if (shown) upgrade100Time = kBulkButtonTime;
}

}  // namespace gs
