/*
 * Fills one artifact row and sells its level-ups. SetArtifactData stores the table index and
 * description, then goes through UpdateArtifactData to the name, grade and price setters; a paid
 * level-up ends in the same UpdateArtifactData call, so both paths refresh the row alike. Data()
 * turns artifactIndex into the table entry that the tooltip, the boss-tower hint and the purchase
 * rely on. Gems and owned levels live in CCommon, and the row keeps only copies for display.
 */
#include "ui/battle/CArtifactItem.h"

#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/util/NumberFormat.h"
#include "ui/battle/CToolTip.h"
#include "ui/battle/HudWidgets.h"

namespace gs {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kMaxedTint{0.705f, 0.941f, 1, 1};
constexpr int kFirstLevelPrice = 5;
constexpr int kPricePerLevel = 15;
constexpr int kPriceOffset = 10;
constexpr std::string_view kValueMark = "[value]";

const MessageId kOnUpBtn{"OnUpBtn"};

// The search resumes after the inserted text, so a replacement that itself contains the mark is
// not expanded again. The mark must not be empty, since an empty one is found at every position.
std::string ReplaceAll(std::string text, std::string_view mark, std::string_view by) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
        text.replace(at, mark.size(), by);
    return text;
}

// The boss tower that rewards artifact `id`, counted 1, 2, 3, ... among the boss towers; 0 none.
int BossTowerNumberOf(int id) {
    int number = 0;
    for (const CTowerData& tower : CDataBase::tower()) {
        // Towers without a time limit do not advance the count. With limits 0, 60, 0, 60, a reward
        // on the fourth tower gives 2, not 4.
        if (tower.timeLimit <= 0) continue;
        ++number;
        if (tower.rewardArtifactID == id) return number;
    }
    return 0;
}

}  // namespace

// Level 0 and level 1 both cost 5; level 2 costs 15 x 2 - 10 = 20 and level 3 costs 35.
int CArtifactItem::LevelUpPrice(int level) {
    return level <= 1 ? kFirstLevelPrice : kPricePerLevel * level - kPriceOffset;
}

void CArtifactItem::Fields(FieldVisitor& fields) {
    fields("name", name)("lv", lv)("upPrice", upPrice)("inActiveMsg", inActiveMsg)("icon", icon);
    fields("activePanel", activePanel)("inActivePanel", inActivePanel)("upBtn", upBtn);
    VisitFields(*this,
                [&fields](std::string_view fieldName, auto& field) { fields(fieldName, field); });
}

bool CArtifactItem::OnMessage(MessageId id, const MessageArg& arg) {
    if (id == kOnUpBtn) {
        OnUpBtn();
        return true;
    }
    return Component::OnMessage(id, arg);
}

// Gives nullptr for an index outside the table, and the callers test for that before using the
// entry.
const CArtifactData* CArtifactItem::Data() const {
    const auto& table = CDataBase::artifact();
    if (artifactIndex < 0 || static_cast<size_t>(artifactIndex) >= table.size()) return nullptr;
    return &table[static_cast<size_t>(artifactIndex)];
}

void CArtifactItem::SetArtifactData(std::string_view iconSprite, std::string_view artifactName,
                                    std::string_view info, int grade, int gradeMax, int index) {
    if (const GameObject* child = Owner().FindChild("iconBg/icon"))
        icon = child->GetComponent<UISprite>();
    if (UISprite* sprite = icon.Get()) sprite->sprite = iconSprite;
    // The index and description must be stored before UpdateArtifactData, because SetGrade ends by
    // building the tooltip from both.
    artifactIndex = index;
    curInfo = info;
    if (UILabel* caption = hud::ChildLabel(upBtn.Get()))
        caption->SetText(CDataBase::GetText("uiupgrade"));
    UpdateArtifactData(artifactName, grade, gradeMax);
    ShowBossTowerSource();
}

// Boss-only artifacts say which boss tower gives them; drawable ones need no word.
void CArtifactItem::ShowBossTowerSource() {
    const CArtifactData* data = Data();
    const bool bossOnly = data != nullptr && data->getStyle != 0;
    if (UILabel* message = inActiveMsg.Get()) message->Owner().SetActive(bossOnly);
    if (bossOnly) {
        // The lookup goes by artifact ID, taken as the table position plus one: index 4 asks for
        // the tower that rewards ID 5.
        SetInActiveMsg(CDataBase::GetText("uibosstowerclearreward") +
                       std::to_string(BossTowerNumberOf(artifactIndex + 1)));
    }
}

// The name goes first because SetGrade rebuilds the tooltip from curName; the price follows from
// the same grade.
void CArtifactItem::UpdateArtifactData(std::string_view artifactName, int grade, int gradeMax) {
    SetName(artifactName);
    SetGrade(grade, gradeMax);
    SetPrice(LevelUpPrice(grade));
}

void CArtifactItem::SetName(std::string_view artifactName) {
    curName = artifactName;
    hud::SetText(name, artifactName);
}

void CArtifactItem::SetGrade(int grade, int gradeMax) {
    curGrade = grade;
    maxGrade = gradeMax;
    hud::SetText(lv, "LV. " + std::to_string(grade) + "/" + std::to_string(gradeMax));
    // Grade 0 stands for an artifact not owned, which swaps the two panels and leaves the button
    // and tint untouched.
    const bool owned = grade != 0;
    hud::Show(activePanel, owned);
    hud::Show(inActivePanel, !owned);
    if (owned) {
        const bool maxed = grade >= gradeMax;
        hud::Show(upBtn, !maxed);
        if (GameObject* bg = maxed ? Owner().FindChild("bg") : nullptr) {
            if (auto* sprite = bg->GetComponent<UISprite>()) sprite->color = kMaxedTint;
        }
    }
    SetTooltip();
}

void CArtifactItem::SetTooltip() {
    const CArtifactData* data = Data();
    const UISprite* sprite = icon.Get();
    CToolTip* tip = sprite != nullptr ? sprite->Owner().GetComponent<CToolTip>() : nullptr;
    if (data == nullptr || tip == nullptr) return;
    // The table value counts per level: a value of 2 at level 3 shows 6 followed by the unit, and
    // a row not owned shows the product with 0.
    const std::string value =
        FloatToString(data->value * static_cast<float>(curGrade)) + data->unit;
    tip->SetTooltip(curName, ReplaceAll(curInfo, kValueMark, value));
}

// The price is kept in upgradePrice because Update passes it back in here each time. Holding
// exactly the price is enough to buy.
void CArtifactItem::SetPrice(int price) {
    upgradePrice = price;
    hud::SetText(upPrice, FormatNumber(static_cast<long long>(price), "#,##0"));
    const bool affordable = CCommon::curGem >= price;
    hud::SetColor(upPrice, affordable ? kWhite : kRed);
    SetEnableUpBtn(affordable);
}

void CArtifactItem::SetInActiveMsg(std::string_view text) { hud::SetText(inActiveMsg, text); }

void CArtifactItem::SetEnableUpBtn(bool enabled) {
    GameObject* button = upBtn.Get();
    if (auto* press = button != nullptr ? button->GetComponent<UIButton>() : nullptr)
        press->SetInteractable(enabled);
}

// The price follows the gems held at once, not only at the HUD's refresh.
void CArtifactItem::Update() { SetPrice(upgradePrice); }

// Checks ownership, gems and the maximum again, so the purchase does not depend on the button's
// state. Any failed check leaves everything unchanged.
void CArtifactItem::OnUpBtn() {
    const CArtifactData* data = Data();
    CArtifact* owned = data != nullptr ? CCommon::GetArtifactByID(data->id) : nullptr;
    if (owned == nullptr || CCommon::curGem < upgradePrice || owned->level >= data->maxLevel)
        return;
    // upgradePrice still belongs to the old level here. Going from level 2 to 3 takes 20 gems, and
    // UpdateArtifactData then sets the next price to 35. Calc and Save come after both changes, so
    // the payment and the new level are saved together.
    CCommon::curGem -= upgradePrice;
    owned->level += 1;
    CCommon::Calc();
    CCommon::Save();
    UpdateArtifactData(curName, owned->level, data->maxLevel);
}

}  // namespace gs
