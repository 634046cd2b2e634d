/*
 * Keeps one skill button in step with the hero's record by polling it. Start sets up a repeating
 * UpdateUI, which enables the button and lets the two gauge methods derive isCoolTime and
 * isActiveTime from the record of the hero at curHeroIdx. A press arrives through OnMessage,
 * refreshes the cool-down state and then either opens the reset pop-up or uses the skill, saves
 * and redraws.
 */
#include "ui/battle/CUseSkillBtn.h"

#include "battle/CUnitHero.h"
#include "core/CCommon.h"
#include "core/SkillValue.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGauge.h"
#include "engine/ui/UISprite.h"
#include "ui/battle/BattleScreenLinks.h"
#include "ui/battle/CGameUI.h"

namespace gs {
namespace {

const NameId kUpdateUI{"UpdateUI"};
const MessageId kOnUseSkillBtn{"OnUseSkillBtn"};
constexpr Color kReadyTint{1, 1, 1, 1};

// The hero in battle's progress, or nullptr when curHeroIdx names none.
CPlayerHero* HeroInBattle() {
    const int index = CCommon::curHeroIdx;
    if (index < 0 || static_cast<size_t>(index) >= CCommon::hero.size()) return nullptr;
    return &CCommon::hero[static_cast<size_t>(index)];
}

bool HeroOnField() { return CUnitHero::InBattle() != nullptr; }

}  // namespace

void CUseSkillBtn::Fields(FieldVisitor& fields) {
    fields("skillIcon", skillIcon)("btn", btn)("coolTimeGauge", coolTimeGauge);
    fields("activeTimeGauge", activeTimeGauge)("isActiveTime", isActiveTime);
    fields("isCoolTime", isCoolTime)("skillIndex", skillIndex);
}

bool CUseSkillBtn::OnMessage(MessageId id, const MessageArg& arg) {
    if (id == kOnUseSkillBtn) {
        OnUseSkillBtn();
        return true;
    }
    return Component::OnMessage(id, arg);
}

void CUseSkillBtn::SetSkill(int index, const std::string& icon) {
    skillIndex = index;
    // The child found here replaces the icon the layout wired; without such a child the wired one
    // stays in use.
    if (GameObject* child = Owner().FindChild("Button/icon"))
        skillIcon = child->GetComponent<UISprite>();
    if (UISprite* sprite = skillIcon.Get()) sprite->sprite = icon;
}

void CUseSkillBtn::Start() {
    // Called once directly because the first repeat comes only after a full refresh period.
    UpdateUI();
    InvokeRepeating(kUpdateUI, kRefreshPeriod, kRefreshPeriod, &CUseSkillBtn::UpdateUI);
}

void CUseSkillBtn::UpdateUI() {
    // Depends on the hero alone, not on the cool-down: a cooling skill must stay pressable to
    // offer the reset pop-up.
    if (UIButton* button = btn.Get()) button->SetInteractable(HeroOnField());
    SetCoolTimeGauge();
    SetActiveTimeGauge();
}

// Fills from 0 after use to 1 when the skill is ready again.
void CUseSkillBtn::SetCoolTimeGauge() {
    const CPlayerHero* hero = HeroInBattle();
    const CSkillData* skill = SkillOfSlot(CCommon::curHeroIdx, skillIndex);
    // Leaves the flag, gauge and tint as they were when there is no hero or skill to read.
    if (hero == nullptr || skill == nullptr) return;
    const float left =
        CCommon::GetLeftTimeFromTick(hero->skillCoolTime[static_cast<size_t>(skillIndex)]);
    // A skill without a cool-down is ready once its tick has passed.
    const float share = skill->coolTime > 0 ? left / skill->coolTime : (left > 0 ? 1.0f : 0.0f);
    // With 3 s left of a 12 s cool-down the share is 0.25, so the gauge stands at 0.75 and the
    // icon has the cooling tint.
    isCoolTime = share > 0;
    if (UIGauge* gauge = coolTimeGauge.Get()) gauge->SetValue(isCoolTime ? 1 - share : 1);
    if (UISprite* sprite = skillIcon.Get()) sprite->color = isCoolTime ? kCoolingTint : kReadyTint;
}

// The running time left, 1 when just fired.
void CUseSkillBtn::SetActiveTimeGauge() {
    const CPlayerHero* hero = HeroInBattle();
    if (hero == nullptr) return;
    const auto slot = static_cast<size_t>(skillIndex);
    const float share = hero->skillActiveTime[slot] / hero->skillActiveTimeMax[slot];
    // With 2 s left of 8 s the gauge shows 0.25. A not-a-number share fails this test too, so the
    // gauge gets 0 instead.
    isActiveTime = share > 0;
    if (UIGauge* gauge = activeTimeGauge.Get()) gauge->SetValue(isActiveTime ? share : 0);
}

// The state is read afresh first, so a button made a moment ago knows its skill is cooling.
void CUseSkillBtn::OnUseSkillBtn() {
    SetCoolTimeGauge();
    // The hero is looked up again because the button's enabled state can be one refresh period
    // old.
    if (isCoolTime || !HeroOnField()) {
        CGameUI* hud = CGameUI::instance();
        if (BattlePopupsLink* popups = hud != nullptr ? hud->Popups() : nullptr) {
            popups->OnResetSkillCoolPopOkBtn();
        } else {
            CGameUI::Missing("Cool-down reset pop-up");
        }
        return;
    }
    // These flags hold only until UpdateUI below derives them again from the hero's record.
    isActiveTime = true;
    isCoolTime = true;
    CCommon::UseSkill(skillIndex);
    // Saving follows UseSkill so that the save includes what using the skill changed.
    CCommon::Save();
    UpdateUI();
}

}  // namespace gs
