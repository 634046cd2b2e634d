/*
 * Shows one skill slot of a hero and sells its next level for gold. The hero row sets it up
 * through SetSkillType and SetSkillData and then keeps sending level and price through
 * UpdateSkillData, while this row's own timer just decides whether the upgrade button can be
 * pressed. CanUpgrade guards both that button and the purchase itself. SetSkillData has to run
 * before anything can be bought, because it supplies the indices and the sd pointer the other
 * methods work with.
 */
#include "ui/battle/CGameHeroSkill.h"

#include "battle/GameCenterLink.h"
#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/battle/CGameUI.h"
#include "ui/battle/CToolTip.h"
#include "ui/battle/HeroPanelText.h"
#include "ui/battle/HudWidgets.h"

namespace gs {
namespace {

const NameId kUpdateUI{"UpdateUI"};
const MessageId kOnUpgradeBtn{"OnUpgradeBtn"};

constexpr Color kPassiveBg{0.255f, 0.357f, 0.094f, 1};
constexpr Color kActiveBg{0.094f, 0.259f, 0.357f, 1};

}  // namespace

void CGameHeroSkill::Fields(FieldVisitor& fields) {
    fields("bg", bg)("icon", icon)("nameTxt", nameTxt)("lvTxt", lvTxt);
    fields("upgradePriceTxt", upgradePriceTxt)("upgradeBtn", upgradeBtn);
    fields("heroIndex", heroIndex)("skillIndex", skillIndex);
}

bool CGameHeroSkill::OnMessage(MessageId id, const MessageArg& arg) {
    if (id == kOnUpgradeBtn) {
        OnUpgradeBtn();
        return true;
    }
    return Component::OnMessage(id, arg);
}

void CGameHeroSkill::Start() {
    if (UIButton* button = upgradeBtn.Get()) {
        if (UILabel* label = hud::ChildLabel(&button->Owner()))
            label->SetText(CDataBase::GetText("uiupgrade"));
    }
}

void CGameHeroSkill::OnEnable() {
    UpdateUI();
    InvokeRepeating(kUpdateUI, kRefreshPeriod, kRefreshPeriod, &CGameHeroSkill::UpdateUI,
                    {.cancelOnDisable = true});
}

CPlayerHero& CGameHeroSkill::Hero() const {
    return CCommon::hero.at(static_cast<size_t>(heroIndex));
}

void CGameHeroSkill::SetSkillType(SkillType type) {
    // The type is not stored; it only picks the background colour.
    SetBgColor(type == ST_ACTIVE ? kActiveBg : kPassiveBg);
}

void CGameHeroSkill::SetBgColor(Color color) {
    if (UISprite* back = bg.Get()) back->color = color;
}

void CGameHeroSkill::SetSkillData(int hero, int skill, const std::string& iconSprite) {
    heroIndex = hero;
    skillIndex = skill;
    const CHeroData& data = CDataBase::hero().at(static_cast<size_t>(hero));
    // A borrowed pointer to the database's record, never freed here. It is null when the id has no
    // data, and every use tests for that.
    sd = CDataBase::GetSkillDataByID(data.skillId.at(static_cast<size_t>(skill)));
    if (UISprite* sprite = icon.Get()) sprite->sprite = iconSprite;
    if (sd != nullptr) hud::SetText(nameTxt, CDataBase::GetText(sd->nameTextID));
}

void CGameHeroSkill::UpdateSkillData(const Decimal& lv, const Decimal& price) {
    hud::SetText(lvTxt, SkillLevelText(lv));
    hud::SetText(upgradePriceTxt, CCommon::NumberToString(Decimal::Floor(price)));
    UISprite* picture = icon.Get();
    CToolTip* tip = picture != nullptr ? picture->Owner().GetComponent<CToolTip>() : nullptr;
    if (tip == nullptr || sd == nullptr) return;
    // Rebuilt at each call because the description depends on the level, which is floored to a
    // whole number first.
    tip->SetTooltip(
        CDataBase::GetText(sd->nameTextID),
        SkillDescription(CDataBase::GetText(sd->descTextID), *sd, Decimal::Floor(lv).ToInt32()));
}

bool CGameHeroSkill::CanUpgrade() const {
    // Also covers a refresh that runs before SetSkillData, when the button simply stays disabled.
    if (sd == nullptr) return false;
    const CPlayerHero& hero = Hero();
    const auto slot = static_cast<size_t>(skillIndex);
    // Levels stop at maxLevel: with a maximum of 10, level 9 can still be raised and level 10
    // cannot.
    return hero.unitData.level > Decimal::Zero && hero.skillLevel[slot] < sd->maxLevel &&
           CCommon::CanAfford(hero.skillPrice[slot]);
}

void CGameHeroSkill::UpdateUI() {
    if (UIButton* button = upgradeBtn.Get()) button->SetInteractable(CanUpgrade());
}

void CGameHeroSkill::OnUpgradeBtn() {
    GameCenterLink::UnlockAchievement("learnskill");
    if (!CanUpgrade()) return;
    CPlayerHero& hero = Hero();
    const auto slot = static_cast<size_t>(skillIndex);
    // Paid at the price of the current level, before the level goes up. Save comes last, so the
    // stored progress has both the spent gold and the new level.
    CCommon::curGold -= hero.skillPrice[slot];
    hero.skillLevel[slot] += 1;
    if (CGameUI* hud = CGameUI::instance()) hud->RebuildUseSkill();
    CCommon::Calc();
    CCommon::Save();
    // Sets the button again at once, so it does not stay enabled until the next tick when the gold
    // is gone or the top level is reached.
    UpdateUI();
}

}  // namespace gs
