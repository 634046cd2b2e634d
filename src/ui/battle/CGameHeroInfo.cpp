/*
 * Fills one hero's row from two tables that share heroIndex: the player's progress in
 * CCommon::hero and the fixed data in CDataBase. UpdateUI is the centre: it runs when the row is
 * enabled and then every kRefreshPeriod seconds, picks the owned or not-owned view by whether the
 * level is above zero, and hands levels and prices down to the skill rows. Button presses arrive
 * as named messages through OnMessage and change CCommon, from which the next refresh reads.
 * SetHeroIndex has to come before the skill rows are made, because AddSkill copies the index into
 * each row.
 */
#include "ui/battle/CGameHeroInfo.h"

#include <array>
#include <utility>

#include "battle/CGameMode.h"
#include "battle/GameCenterLink.h"
#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/resources/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGauge.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UIToggle.h"
#include "engine/util/NumberFormat.h"
#include "ui/battle/CGameHeroSkill.h"
#include "ui/battle/CGameUI.h"
#include "ui/battle/CToolTip.h"
#include "ui/battle/HeroPanelText.h"
#include "ui/battle/HudText.h"
#include "ui/battle/HudWidgets.h"

namespace gs {
namespace {

const NameId kUpdateUI{"UpdateUI"};
constexpr int kBossTowerReward = 1;  // CHeroData::getStyle of heroes only a boss tower gives

using hud::SetText;
using hud::Show;

// An empty reference, an absent child and a child without a label all end in nullptr, so callers
// need just one check.
UILabel* ChildLabelNamed(const ObjectRef& object, std::string_view name) {
    GameObject* parent = object.Get();
    GameObject* child = parent != nullptr ? parent->FindChild(name) : nullptr;
    return child != nullptr ? child->GetComponent<UILabel>() : nullptr;
}

// Bonuses are added, not multiplied: codes worth 20 and 30 give 50. The saturating add holds a
// huge sum at the limit instead of letting it overflow.
Decimal ActiveSum(std::initializer_list<std::string_view> codes) {
    Decimal sum;
    for (std::string_view code : codes)
        sum = Decimal::SaturatingAdd(sum, CCommon::GetActiveSkillCodeValue(code));
    return sum;
}

std::string WholeNumberText(const Decimal& value) {
    return FormatNumber(Decimal::Floor(value), "#,##0");
}

}  // namespace

// The strings are the keys the visitor is given, odd spellings included, so renaming one breaks
// the match with data stored under it. skillListItem is left out because AddSkill fills it at run
// time.
void CGameHeroInfo::Fields(FieldVisitor& fields) {
    fields("icon", icon)("nameTxt", nameTxt)("lvTxt", lvTxt)("dmgTxt", dmgTxt)("lifeTxt", lifeTxt);
    fields("MovSpdTxt", MovSpdTxt)("reviveTxt", reviveTxt)("unlockPrice", unlockPrice);
    fields("medalLabel", medalLabel)("nameBg", nameBg)("activePanel", activePanel);
    fields("inActivePanel", inActivePanel)("reviveGauge", reviveGauge)("toggleBtn", toggleBtn);
    fields("reviveBtn", reviveBtn)("unlockBtn", unlockBtn)("unlockCondition", unlockCondition);
    fields("tweenObect", tweenObect)("skillListItemRes", skillListItemRes);
    fields("skillIconSpr", skillIconSpr)("mark", mark)("newSpr", newSpr);
    fields("heroIndex", heroIndex)("medal", medal)("availableFlag", availableFlag);
}

bool CGameHeroInfo::OnMessage(MessageId id, const MessageArg& arg) {
    using Handler = void (CGameHeroInfo::*)();
    // Built once and shared by every row, which works because it holds member pointers and no
    // object. Senders must use exactly these names; an id not listed here goes on to the base
    // class.
    static const std::array<std::pair<MessageId, Handler>, 4> kHandlers = {{
        {MessageId("OnSelectHeroBtn"), &CGameHeroInfo::OnSelectHeroBtn},
        {MessageId("OnUnlockHeroBtn"), &CGameHeroInfo::OnUnlockHeroBtn},
        {MessageId("OnReviveBtn"), &CGameHeroInfo::OnReviveBtn},
        {MessageId("ToggleSkillList"), &CGameHeroInfo::ToggleSkillList},
    }};
    for (const auto& [message, run] : kHandlers) {
        if (message == id) {
            (this->*run)();
            return true;
        }
    }
    return Component::OnMessage(id, arg);
}

// A negative index becomes a huge size_t in the cast, so at() rejects it just like one past the
// end.
CPlayerHero& CGameHeroInfo::Hero() const {
    return CCommon::hero.at(static_cast<size_t>(heroIndex));
}

// Uses the same index as Hero(), so both tables must keep the heroes in the same order.
const CHeroData& CGameHeroInfo::Data() const {
    return CDataBase::hero().at(static_cast<size_t>(heroIndex));
}

bool CGameHeroInfo::BossTowerReward() const { return Data().getStyle == kBossTowerReward; }

// Only the unlock part is redrawn here; level and stats follow at the next UpdateUI. Skill rows
// that already exist keep the index they were made with.
void CGameHeroInfo::SetHeroIndex(int index) {
    heroIndex = index;
    Unlockhero();
}

// Gem heroes show the unlock button; the others name the boss tower that gives them.
void CGameHeroInfo::Unlockhero() {
    const bool bossReward = BossTowerReward();
    Show(unlockBtn, !bossReward);
    Show(unlockCondition, bossReward);
    if (!bossReward) return;
    if (UILabel* label = ChildLabelNamed(unlockCondition, "Label")) {
        label->SetText(CDataBase::GetText("uibosstowerclearreward") +
                       std::to_string(BossTowerNumberGiving(heroIndex)));
    }
}

void CGameHeroInfo::SetActiveHeroInfo(const std::string& sprite, std::string_view name,
                                      std::string_view heroInfo) {
    // The tooltip is looked up on the icon's own object, so without an icon there is no tooltip
    // text either.
    if (UISprite* picture = icon.Get()) {
        picture->sprite = sprite;
        if (auto* tip = picture->Owner().GetComponent<CToolTip>()) tip->SetTooltip(name, heroInfo);
    }
    SetText(nameTxt, name);
}

void CGameHeroInfo::SetHeroColor(Color color) {
    if (UISprite* plate = nameBg.Get()) plate->color = color;
    hud::SetColor(nameTxt, color);
}

void CGameHeroInfo::Start() {
    if (UILabel* caption = ChildLabelNamed(unlockBtn, "UnlockTxt"))
        caption->SetText(CDataBase::GetText("uiunlock"));
    // Does nothing when the rows were made earlier. The list then opens or stays shut as the mark
    // was left, and a missing mark counts as shut.
    MakeSkillRows();
    ShowSkillList(mark && mark->ActiveSelf());
}

void CGameHeroInfo::MakeSkillRows() {
    // One existing row is enough to stop here, so a second call cannot double the rows. If no row
    // could be made the vector is still empty and a later call tries again.
    if (!skillListItem.empty()) return;
    for (int skill = 0; skill < kSkillRows; ++skill) AddSkill(skill);
}

// A tab opened again shows today's values at once.
void CGameHeroInfo::OnEnable() {
    UpdateUI();
    // The first repeat comes one period later, hence the direct call above. The timer ends when
    // the row is disabled; otherwise each reopening would add one more.
    InvokeRepeating(kUpdateUI, kRefreshPeriod, kRefreshPeriod, &CGameHeroInfo::UpdateUI,
                    {.cancelOnDisable = true});
}

void CGameHeroInfo::AddSkill(int skill) {
    GameObject* parent = tweenObect.Get();
    if (!skillListItemRes || parent == nullptr) return;
    const CHeroData& data = Data();
    const CSkillData* sd = CDataBase::GetSkillDataByID(data.skillId.at(static_cast<size_t>(skill)));
    // A slot without skill data gets no row, so a row's position in skillListItem need not equal
    // its slot number.
    if (sd == nullptr) return;
    GameObject& made = skillListItemRes->Instantiate(GetWorld(), parent);
    made.SetName("Skill" + std::to_string(skill));
    // Rows hang downwards from the parent's origin: slot 0 lies at -45, slot 2 at 2 * -85 - 45 =
    // -215 and slot 4 at -385.
    made.SetLocalPosition({0, static_cast<float>(skill) * kSkillRowStep + kSkillRowTop, 0});
    made.SetLocalScale({1, 1});
    auto* row = made.GetComponent<CGameHeroSkill>();
    if (row == nullptr) return;
    row->SetSkillType(sd->isActive != 0 ? ST_ACTIVE : ST_PASSIVE);
    // The sprite name is the sheet plus the icon number, for example "skill_icon_7" with the
    // default sheet and iconIndex 7.
    row->SetSkillData(heroIndex, skill, skillIconSpr + "_" + std::to_string(sd->iconIndex));
    skillListItem.emplace_back(row);
}

void CGameHeroInfo::UpdateUI() {
    const CPlayerHero& hero = Hero();
    // Cleared first because UpdateSkills can only raise it; newSpr is set from it at the end, so
    // that order must stay.
    availableFlag = false;
    SetMedalQnty(hero.unitData.metal);
    if (hero.unitData.level <= Decimal::Zero) {
        ShowNotOwned();
    } else {
        ShowOwned(hero);
    }
    UpdateSkills(hero);
    // The choice is read back from CCommon, so when another row is picked this toggle drops at its
    // next refresh and the rows need not know each other.
    SetToggleValue(heroIndex == CCommon::curSelectedHeroIndex);
    if (UIButton* unlock = UnlockButton()) unlock->SetInteractable(CCommon::curGem >= Data().gem);
    Show(newSpr, availableFlag);
}

void CGameHeroInfo::ShowNotOwned() {
    Show(activePanel, false);
    Show(inActivePanel, true);
    SetText(unlockPrice, FormatNumber(static_cast<long long>(Data().gem), "#,##0"));
    // Fixed zeros replace whatever the labels held, so no stored stats show for a hero the player
    // does not own.
    SetText(lvTxt, "LV. 0");
    SetText(dmgTxt, "0");
    SetText(lifeTxt, "0");
    SetText(MovSpdTxt, "0");
}

void CGameHeroInfo::ShowOwned(const CPlayerHero& hero) {
    Show(activePanel, true);
    Show(inActivePanel, false);
    const bool alive = CCommon::CanUseByTicks(hero.coolTime);
    if (alive) {
        // Zero time hides the gauge, and the maximum of 1 keeps the division in SetReviveGauge
        // defined.
        SetReviveGauge(0, 1);
    } else {
        SetReviveGauge(CCommon::GetLeftTimeFromTick(hero.coolTime), hero.coolTimeMax.ToFloat());
    }
    // The two buttons are opposites: a hero that is down cannot be selected but can be revived.
    if (UIButton* select = SelectButton()) select->SetInteractable(alive);
    if (UIButton* revive = reviveBtn.Get()) revive->Owner().SetActive(!alive);
    ShowStats(hero);
}

void CGameHeroInfo::ShowStats(const CPlayerHero& hero) {
    const CPlayerUnit& unit = hero.unitData;
    SetText(lvTxt, "LV. " + Decimal::Floor(unit.level).ToString());
    const Decimal boost = ActiveSum({"hero_boost", "all_boost"});
    // Damage takes the boosts and the powers in one sum, life takes the boosts alone. With boosts
    // of 20 and powers of 30 in total, damage gets 50 percent and life 20.
    const Decimal power = Decimal::SaturatingAdd(boost, ActiveSum({"hero_power", "all_power"}));
    SetText(dmgTxt, WholeNumberText(WithPercent(unit.power, power)));
    SetText(lifeTxt, WholeNumberText(WithPercent(unit.maxHP, boost)));
    const float speed = CCommon::GetActiveSkillCodeValue("hero_speed").ToFloat();
    // The bonus is a percentage: 25 turns a speed of 2 into 2 * 1.25 = 2.5.
    SetText(MovSpdTxt, FormatNumber(unit.moveSpeed * (1 + speed / 100), "N2"));
}

void CGameHeroInfo::UpdateSkills(const CPlayerHero& hero) {
    const bool owned = hero.unitData.level > Decimal::Zero;
    for (const ComponentRef<CGameHeroSkill>& ref : skillListItem) {
        CGameHeroSkill* row = ref.Get();
        if (row == nullptr) continue;
        // The slot comes from the row itself, not from the loop position, since AddSkill may have
        // skipped slots.
        const auto slot = static_cast<size_t>(row->skillIndex);
        const int level = hero.skillLevel[slot];
        row->UpdateSkillData(Decimal(level), hero.skillPrice[slot]);
        // The same conditions as CGameHeroSkill::CanUpgrade, so change both together or the new
        // mark and the upgrade button will disagree. Level 4 of 5 counts if the price can be paid,
        // 5 of 5 does not.
        if (owned && row->sd != nullptr && level < row->sd->maxLevel &&
            CCommon::CanAfford(hero.skillPrice[slot])) {
            availableFlag = true;
        }
    }
}

void CGameHeroInfo::SetMedalQnty(int count) {
    medal = count;
    SetText(medalLabel, "X " + std::to_string(count));
}

void CGameHeroInfo::SetReviveGauge(float time, float timeMax) {
    UIGauge* gauge = reviveGauge.Get();
    if (gauge == nullptr) return;
    gauge->Owner().SetActive(time > 0);
    SetText(reviveTxt, MinutesClockText(time));
    // The gauge shows the share of the wait still left, so it empties with time: 30 seconds of 120
    // give 0.25.
    gauge->SetValue(time / timeMax);
}

void CGameHeroInfo::SetToggleValue(bool on) {
    if (UIToggle* toggle = toggleBtn.Get()) toggle->Set(on);
}

void CGameHeroInfo::ToggleSkillList() {
    GameObject* open = mark.Get();
    if (open == nullptr) return;
    // The mark's own active state is the record of whether the list is open; no separate flag has
    // to be kept in step.
    open->SetActive(!open->ActiveSelf());
    ShowSkillList(open->ActiveSelf());
}

// The rows below move up or down with the list.
void CGameHeroInfo::ShowSkillList(bool open) {
    Show(tweenObect, open);
    // The table is looked for on this row's parent; a row without one there still shows or hides
    // its skills.
    GameObject* list = Owner().Parent();
    if (auto* table = list != nullptr ? list->GetComponent<UITable>() : nullptr)
        table->RepositionLater();
}

UIButton* CGameHeroInfo::SelectButton() const {
    UIToggle* toggle = toggleBtn.Get();
    return toggle != nullptr ? toggle->Owner().GetComponent<UIButton>() : nullptr;
}

UIButton* CGameHeroInfo::UnlockButton() const {
    GameObject* view = inActivePanel.Get();
    GameObject* button = view != nullptr ? view->FindChild("Button") : nullptr;
    return button != nullptr ? button->GetComponent<UIButton>() : nullptr;
}

// Only an owned hero that is not down can be picked.
void CGameHeroInfo::OnSelectHeroBtn() {
    const CPlayerHero& hero = Hero();
    // Checked again here because the button's state can be one refresh period old.
    if (hero.unitData.level <= Decimal::Zero || !CCommon::CanUseByTicks(hero.coolTime)) return;
    // Stored before the calls below, since ChangeHero is given no index.
    CCommon::curSelectedHeroIndex = heroIndex;
    if (CGameMode::instance != nullptr) CGameMode::instance->ChangeHero();
    if (CGameUI* hud = CGameUI::instance()) {
        hud->UpdateHeroHeadIcon();
        hud->RebuildUseSkill();
    }
}

// Heroes that only a boss tower gives are never sold for gems.
void CGameHeroInfo::OnUnlockHeroBtn() {
    const CHeroData& data = Data();
    CPlayerHero& hero = Hero();
    // Having exactly the price is enough. The gems are tested again because the button was last
    // set at the previous refresh.
    if (BossTowerReward() || hero.unitData.level > Decimal::Zero || CCommon::curGem < data.gem)
        return;
    hero.unitData.level = 1;
    hero.Setting();
    CCommon::curGem -= data.gem;
    // Saved after both the level and the gems have changed, so the stored progress holds the hero
    // together with the payment.
    CCommon::Save();
    GameCenterLink::UnlockAchievement("hirehero");
    // Switches the row to the owned view at once instead of at the next tick.
    UpdateUI();
}

void CGameHeroInfo::OnReviveBtn() {
    // Nothing is paid or revived here; the row only passes on which hero is meant.
    if (CGameUI* hud = CGameUI::instance()) hud->OpenRevivePop(heroIndex);
}

}  // namespace gs
