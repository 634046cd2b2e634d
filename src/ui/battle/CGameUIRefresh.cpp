// The battle HUD's refresh, every 0.1 s of game time, and the head button's look.
#include <array>

#include "battle/BattleContext.h"
#include "battle/CGameMode.h"
#include "battle/CUnitBase.h"
#include "battle/SealRules.h"
#include "core/CCommon.h"
#include "core/CdkeyReward.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGauge.h"
#include "engine/ui/UILabel.h"
#include "engine/util/Log.h"
#include "engine/util/NumberFormat.h"
#include "ui/battle/BattleScreenLinks.h"
#include "ui/battle/CGameUI.h"
#include "ui/battle/HudText.h"
#include "ui/battle/HudWidgets.h"

namespace gs {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kCaptionOutline{1, 0.95f, 0.75f, 1};
constexpr float kCaptionOutlineWidth = 2;

// Indexed by hero number. These are only the stems: UpdateHeroHeadIcon adds "_disable" or
// "_normal" to get a sprite's name.
constexpr std::array<std::string_view, 8> kHeroHeadSprites = {
    "heroBtn_knight", "heroBtn_defender", "heroBtn_assassin", "heroBtn_healer",
    "heroBtn_mage",   "heroBtn_paladin",  "heroBtn_gunner",   "heroBtn_shaman"};

using hud::SetColor;
using hud::SetText;
using hud::Show;

// A gauge shown with `time / fullScale` while the time runs, hidden otherwise.
void ShowTimer(const ComponentRef<UIGauge>& gauge, float time, float fullScale) {
    UIGauge* bar = gauge.Get();
    if (bar == nullptr) return;
    bar->Owner().SetActive(time > 0);
    // The value is written only while the time runs, so a hidden gauge keeps its last fill.
    if (time > 0) bar->SetValue(time / fullScale);
}

// Null when the selected index lies outside the hero list. Otherwise the pointer leads to the
// entry in CCommon::hero itself, not to a copy.
CPlayerHero* SelectedHero() {
    const int index = CCommon::curSelectedHeroIndex;
    if (index < 0 || static_cast<size_t>(index) >= CCommon::hero.size()) return nullptr;
    return &CCommon::hero[static_cast<size_t>(index)];
}

}  // namespace

// UpdateSeal comes after UpdateMoney and may spend gold and gems through AutoSeal, so the money
// counters show what is left at the next refresh.
void CGameUI::UpdateUI() {
    UpdateBossTowerClock();
    UpdateFloorCounters();
    UpdateMoney();
    UpdateHero();
    UpdateSeal();
    UpdateSoldierRows();
    UpdateBoosterGauges();
    UpdateJumpGauge();
    UpdateArtifactDrawBtn();
    UpdateShop();
}

void CGameUI::UpdateBossTowerClock() {
    // Outside the boss tower the clock label is left as it is, neither cleared nor hidden.
    if (!CCommon::isBossTower()) return;
    const float left = CCommon::bossTowerTimeLimit;
    // The values after the lambda are the ones its text is made from. When a text comes to depend
    // on something more, that value has to be passed here too.
    shown_.bossTowerClock.Show(
        bossTowerTime, [left] { return HoursClockText(left); }, left);
    SetColor(bossTowerTime, CCommon::bossTowerTimeLimit < kRedClockBelow ? kRed : kWhite);
}

void CGameUI::UpdateFloorCounters() {
    const int reached = CGameMode::ReachedFloor(), top = CGameMode::TopFloor();
    shown_.floorCounter.Show(
        curFloorTxt, [reached, top] { return FloorCounterText(reached, top); }, reached, top);
    const int sealed = CGameMode::SealedFloor();
    shown_.sealedFloor.Show(
        sealedFloorTxt, [sealed] { return std::to_string(sealed); }, sealed);
}

void CGameUI::UpdateMoney() {
    const Decimal& gold = CCommon::curGold;
    // The notation goes in beside the gold, because a change of notation alters the text while the
    // amount stays the same.
    shown_.gold.Show(
        curGoldTxt, [&gold] { return CCommon::NumberToString(gold); }, gold,
        CurrentNumberNotation());
    const int gems = CCommon::curGem;
    shown_.gems.Show(
        curGemTxt, [gems] { return FormatNumber(static_cast<long long>(gems), "#,##0"); }, gems);
}

// The hero's unit is looked up once per hero object (a lookup walks the object's components).
float CGameUI::HeroLifeRatio() {
    GameObject* hero = BattleContext::Current().HeroObject();
    if (hero == nullptr) return 0.0f;
    const CUnitBase* unit = heroUnit_.Get();
    // The remembered unit counts only while it sits on the present hero object; once the battle
    // has another hero object, the component is looked up there again. Without a hero or a unit
    // the ratio is 0 and the life gauge is empty.
    if (unit == nullptr || &unit->Owner() != hero) {
        heroUnit_ = hero->GetComponent<CUnitBase>();
        unit = heroUnit_.Get();
    }
    return unit != nullptr ? unit->GetHPRate() : 0.0f;
}

void CGameUI::UpdateHero() {
    // The life comes from the battle's hero object and not from the selected entry, so it is
    // updated even when the selected index is out of range.
    if (UIGauge* life = heroLifeGauge.Get()) life->SetValue(HeroLifeRatio());
    const CPlayerHero* hero = SelectedHero();
    if (hero == nullptr) return;
    UpdateReviveState(*hero);
    UpdateExperience(*hero);
}

void CGameUI::UpdateReviveState(const CPlayerHero& hero) {
    if (CCommon::CanUseByTicks(hero.coolTime)) {
        // No time left out of 1 gives a share of exactly 1, which SetHeroReviveBtn takes as "not
        // reviving". The 1 merely serves as a divisor that is not zero.
        SetHeroReviveBtn(0, 1);
    } else {
        SetHeroReviveBtn(CCommon::GetLeftTimeFromTick(hero.coolTime), hero.coolTimeMax.ToFloat());
    }
}

void CGameUI::UpdateExperience(const CPlayerHero& hero) {
    if (!shownExp_.inputs.Holds(hero.curExp, hero.maxExp)) {
        // 30 of 120 gives a ratio of 0.25, which fills a quarter of the gauge and is multiplied to
        // 25 for the percentage. A maximum of 0 gives 0 rather than a division by zero.
        const Decimal ratio =
            hero.maxExp > Decimal::Zero ? hero.curExp / hero.maxExp : Decimal::Zero;
        shownExp_.ratio = ratio.ToFloat();
        shownExp_.percentText = FormatNumber(ratio * Decimal(100), "N2") + "%";
        shownExp_.inputs.Keep(hero.curExp, hero.maxExp);
    }
    if (UIGauge* gauge = heroExpGauge.Get()) gauge->SetValue(shownExp_.ratio);
    SetText(curExpTxt, shownExp_.percentText);
    const Decimal& level = hero.unitData.level;
    shown_.heroLevel.Show(
        curLvTxt, [&level] { return level.ToString(); }, level);
    ShowLvUpWhenLevelRose(CCommon::curSelectedHeroIndex, hero.unitData.level);
}

// The level-up effect greets a level the selected hero gained since the last refresh.
void CGameUI::ShowLvUpWhenLevelRose(int heroIndex, const Decimal& level) {
    // A change of the selected hero never counts as a rise, because the stored level then belongs
    // to another hero. Index and level are stored on every call, so a rise from 4 to 5 is greeted
    // once and a level that fell becomes the new base.
    const bool rose = heroIndex == shownHeroIndex_ && level > shownHeroLevel_;
    shownHeroIndex_ = heroIndex;
    shownHeroLevel_ = level;
    if (rose) ActiveLvUpEft();
}

void CGameUI::SetHeroReviveBtn(float time, float timeMax) {
    // The share of the waiting time that has passed: 15 seconds left of 60 gives 0.75. timeMax
    // must not be 0.
    const float v = 1 - time / timeMax;
    if (UIGauge* gauge = topHeroReviveGauge.Get()) gauge->SetValue(v);
    shown_.reviveClock.Show(
        reviveTime, [time] { return MinutesClockText(time); }, time);
    // Both ends are excluded, so the skull, outline and clock show only strictly between the start
    // and the end of the wait.
    const bool reviving = v < 1 && v > 0;
    // The button can be pressed only while the hero is reviving; a ready hero therefore shows the
    // Disabled sprite, which UpdateHeroHeadIcon makes the lit one.
    if (UIButton* head = topHeroReviveBtn.Get()) head->SetInteractable(reviving);
    Show(heroSkull, reviving);
    Show(heroOutLine, reviving);
    if (UILabel* clock = reviveTime.Get()) clock->Owner().SetActive(reviving);
}

void CGameUI::UpdateSeal() {
    // The price is worked out from the running game mode, so without one the seal button keeps its
    // last state.
    if (CGameMode::instance == nullptr) return;
    const int sealed = CGameMode::SealedFloor();
    SetStateSealBtn(sealed, SealPrice(*CGameMode::instance, sealed, CCommon::difficulty));
}

void CGameUI::SetStateSealBtn(int sealedFloor, const Decimal& needGold) {
    const bool offered = SealOffered(CGameMode::ReachedFloor(), sealedFloor, CGameMode::TopFloor());
    // While no seal is offered the floors text keeps its last value; the button that goes with it
    // is hidden below.
    if (offered) {
        shown_.sealFloors.Show(
            sealBtnFloorTxt, [sealedFloor] { return SealFloorsText(sealedFloor); }, sealedFloor);
    }
    const bool shown = offered && SealableTower(CCommon::curTowerIdx);
    Show(sealBtn, shown);
    shown_.sealPrice.Show(
        sealPriceTxt, [&needGold] { return CCommon::NumberToString(needGold); }, needGold,
        CurrentNumberNotation());
    // Strictly less: with a price of 1000, a purse of 1000 is not enough and 1001 is.
    const bool affordable = needGold < CCommon::curGold;
    // The automatic seal asks for more than the manual button does: the button must be showing,
    // the switch on, the gold above the price and the gems at least kAutoSealGems.
    if (affordable && shown && CdkeyReward::auto_seal_toggle_bool &&
        CCommon::curGem >= kAutoSealGems)
        AutoSeal(needGold);
    // Uses the answer from before the automatic seal, so the colours catch up with the gold it
    // took at the next refresh.
    ShowSealAffordable(affordable);
}

// The price and floors are white while the gold exceeds the price, red otherwise; the button
// stays enabled either way (its pop-up tells the price).
void CGameUI::ShowSealAffordable(bool affordable) {
    SetColor(sealBtnFloorTxt, affordable ? kWhite : kRed);
    SetColor(sealPriceTxt, affordable ? kWhite : kRed);
    // The caption is restyled only while the price is affordable; otherwise it keeps the look it
    // has.
    if (!affordable) return;
    if (UILabel* label = hud::ChildLabel(sealBtn.Get())) {
        label->SetColor(kBlack);
        label->SetOutline(kCaptionOutlineWidth, kCaptionOutline);
    }
}

// Seals at once through the seal pop-up's confirm step, which takes the gold and 5 gems.
void CGameUI::AutoSeal(const Decimal& needGold) {
    BattlePopupsLink* popups = Popups();
    if (popups == nullptr) {
        // The refresh comes back every 0.1 s, so the flag keeps the same message from being
        // repeated each time.
        if (!autoSealMissingLogged_) Missing("Seal pop-up (automatic seal)");
        autoSealMissingLogged_ = true;
        return;
    }
    // The price must be set before the confirm step, which is what takes the gold.
    popups->SetSealPrice(needGold);
    popups->OnPopSeslBtn();
}

void CGameUI::UpdateBoosterGauges() {
    ShowTimer(boosterGauge, CCommon::boostExpTime, boosterMaxTime);
    ShowTimer(timeBoosterGauge, CCommon::boostSpeedTime, timeBoosterMaxTime);
    ShowTimer(fairyBoosterGauge, CCommon::boostFairyTime, fairyBoosterMaxTime);
}

void CGameUI::UpdateJumpGauge() {
    UIGauge* gauge = moveFloorGauge.Get();
    if (gauge == nullptr) return;
    gauge->Owner().SetActive(CCommon::jumpCoolTime > 0);
    // Fills up as the wait runs down, the opposite of the booster gauges: with a quarter of
    // kJumpCoolTime left it stands at 0.75.
    if (CCommon::jumpCoolTime > 0) gauge->SetValue(1 - CCommon::jumpCoolTime / kJumpCoolTime);
}

void CGameUI::UpdateHeroHeadIcon() {
    const int index = CCommon::curSelectedHeroIndex;
    // A hero number without an entry in the table leaves the present sprites in place.
    if (index < 0 || static_cast<size_t>(index) >= kHeroHeadSprites.size()) return;
    const std::string head(kHeroHeadSprites[static_cast<size_t>(index)]);
    const std::string dark = head + "_disable", lit = head + "_normal";
    if (UIButton* button = topHeroReviveBtn.Get()) {
        // Dark is the look of the enabled button, which means a reviving hero, and lit that of the
        // disabled one, a hero who is ready. Swapping the two would turn the meaning of
        // SetHeroReviveBtn's states round.
        button->SetSprite(UIButton::State::Normal, dark);
        button->SetSprite(UIButton::State::Hover, dark);
        button->SetSprite(UIButton::State::Pressed, lit);
        button->SetSprite(UIButton::State::Disabled, lit);
    }
    if (UIGauge* gauge = topHeroReviveGauge.Get()) {
        // The lit head lies over the dark one, so the gauge's growing share lights the head up as
        // the revival comes nearer.
        if (UISprite* back = gauge->Background()) back->sprite = dark;
        if (UISprite* front = gauge->Foreground()) front->sprite = lit;
    }
}

}  // namespace gs
