/*
 * Runs one boss-tower row as a small state machine. SetTower chooses locked or cooling, Update
 * turns cooling into ready once no time is left, and OnBtnMe acts on the current state. Entering
 * the tower through GoGameMode starts the cool-down and puts the row back to cooling. The ready
 * time itself lives in CCommon::coolTime, reached through CoolTick, so a reset made by the pop-up
 * reaches the row at its next Update without a direct call.
 */
#include "ui/battle/CBossTowerListItem.h"

#include "core/AppMessages.h"
#include "core/CCommon.h"
#include "core/CModeControl.h"
#include "core/CUiManager.h"
#include "data/CDataBase.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/resources/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGauge.h"
#include "engine/ui/UILabel.h"
#include "ui/battle/CBossTowerResetPop.h"
#include "ui/battle/HudText.h"
#include "ui/battle/HudWidgets.h"

namespace gs {
namespace {

const NameId kGoGameMode{"GoGameMode"};
constexpr std::string_view kBattleMode = "GameMode";

const hud::MessageHandler<CBossTowerListItem> kHandlers[] = {
    {"OnBtnMe", &CBossTowerListItem::OnBtnMe},
};

}  // namespace

// Derives the icon, its size and the text from rewardType and value, which must be set first. Gold
// and gems show an amount such as "X" and the number; for heroes and artifacts the value selects
// the icon and no text is set. None changes nothing.
void CBossTowerListItem::CRewardData::SetReward() {
    switch (rewardType) {
        case RewardType::RT_GOLD:
        case RewardType::RT_GEM:
            size = {30, 30};
            iconName = rewardType == RewardType::RT_GOLD ? "coin" : "gem";
            rewardTxt = "X" + CCommon::NumberToIntString(value);
            break;
        case RewardType::RT_HERO:
            size = {52, 52};
            iconName = battle_result::HeroIcon(value.ToInt32());
            break;
        case RewardType::RT_ARTIFACT:
            size = {48, 48};
            iconName = battle_result::ArtifactIcon(value.ToInt32());
            break;
        case RewardType::None:
            break;
    }
}

// Returns a reference into the shared progress, so assigning to the result changes the stored
// cool-down. An index outside the row makes at() throw.
Decimal& CBossTowerListItem::CoolTick(int towerIdx) {
    return CCommon::coolTime[0].at(static_cast<size_t>(towerIdx));
}

void CBossTowerListItem::Fields(FieldVisitor& fields) {
    fields("lockedObj", lockedObj)("timeObj", timeObj)("enableObj", enableObj);
    fields("towerNameTxt", towerNameTxt)("rewardTitleTxt", rewardTitleTxt)("TimeTxt", TimeTxt);
    fields("timeGauge", timeGauge)("resetPopRes", resetPopRes);
    fields("towerIdx", towerIdx)("towerStat", towerStat)("maxTime", maxTime)("rewardCnt",
                                                                             rewardCnt);
}

bool CBossTowerListItem::OnMessage(MessageId id, const MessageArg& arg) {
    return hud::RunHandler(kHandlers, *this, id) || Component::OnMessage(id, arg);
}

void CBossTowerListItem::OnEnable() { SetCaptions(); }

void CBossTowerListItem::SetCaptions() {
    const CTowerData& tower = CDataBase::GetTowerByIdx(towerIdx);
    hud::SetText(towerNameTxt, CDataBase::GetText(tower.nameTextCode));
    hud::SetText(rewardTitleTxt, CDataBase::GetText("uireward"));
}

// towerIdx has to be set first, since the captions and rewards are both looked up by it.
void CBossTowerListItem::SetTower(int t) {
    towerIdx = t;
    SetCaptions();
    maxTime = CDataBase::GetTowerByIdx(t).coolTime;
    SetReward();
    const bool locked = CCommon::unlockLevel.at(static_cast<size_t>(t)) == 0;
    // An unlocked row starts as cooling even when no cool-down runs; the next Update finds no time
    // left and makes it ready.
    SetTowerStat(locked ? BossTowerStat::BTS_LOCK : BossTowerStat::BTS_TIME);
}

void CBossTowerListItem::SetReward() {
    FindRewardSlots(Owner(), "bg/reward", rewardIcon, rewardTxt);
    const battle_result::RewardSlots slots = battle_result::NextClearRewards(towerIdx, rewardCnt);
    for (size_t slot = 0; slot < RewardData.size(); ++slot) {
        CRewardData& reward = RewardData[slot];
        // Clearing the slot first keeps an icon or text of an earlier fill from staying, because
        // SetReward does not write every field for every type.
        reward = {};
        reward.rewardType = slots[slot].rewardType;
        reward.value = slots[slot].value;
        reward.SetReward();
        ShowRewardSlot(reward, rewardIcon[slot], rewardTxt[slot]);
    }
}

// Shows just the one view that matches the state. Only a locked row loses its button: a cooling
// one must stay pressable to open the reset pop-up.
void CBossTowerListItem::SetTowerStat(BossTowerStat s) {
    hud::Show(lockedObj, s == BossTowerStat::BTS_LOCK);
    hud::Show(timeObj, s == BossTowerStat::BTS_TIME);
    hud::Show(enableObj, s == BossTowerStat::BTS_ENABLE);
    towerStat = s;
    if (UIButton* button = Owner().GetComponent<UIButton>())
        button->SetInteractable(s != BossTowerStat::BTS_LOCK);
}

// A zero tick means that no cool-down is stored, so the clock is not asked.
float CBossTowerListItem::LeftTime() const {
    const Decimal& tick = CoolTick(towerIdx);
    return tick == Decimal::Zero ? 0 : CCommon::GetLeftTimeFromTick(tick);
}

void CBossTowerListItem::Update() {
    if (towerStat != BossTowerStat::BTS_TIME) return;
    const float left = LeftTime();
    if (left <= 0) {
        SetTowerStat(BossTowerStat::BTS_ENABLE);
        return;
    }
    hud::SetText(TimeTxt, HoursClockText(left));
    // The gauge empties as time passes: 900 seconds left of 3600 gives 0.25. The test on maxTime
    // avoids dividing by zero.
    if (UIGauge* gauge = timeGauge.Get()) gauge->SetValue(maxTime > 0 ? left / maxTime : 0);
}

void CBossTowerListItem::OnBtnMe() {
    switch (towerStat) {
        case BossTowerStat::BTS_ENABLE:
            if (CUiManager::instance != nullptr) CUiManager::instance->SetLoadingUI();
            // The loading screen goes up first and covers the delay; the cool-down is written only
            // when GoGameMode runs.
            Invoke(kGoGameMode, kEnterDelay, &CBossTowerListItem::GoGameMode);
            break;
        case BossTowerStat::BTS_TIME:
            OpenResetPop();
            break;
        case BossTowerStat::BTS_LOCK:
            break;
    }
}

void CBossTowerListItem::OpenResetPop() {
    GameObject* camera = GetWorld().Find("UI Root/Camera");
    if (!resetPopRes || camera == nullptr) return;
    GameObject& pop = resetPopRes->Instantiate(GetWorld(), camera);
    pop.SetLocalPosition({0, 0, 0});
    pop.SetLocalScale({1, 1});
    // The time left is read once, at opening, and the pop-up fixes its price from it.
    if (auto* reset = pop.GetComponent<CBossTowerResetPop>()) reset->SetPrice(towerIdx, LeftTime());
}

void CBossTowerListItem::GoGameMode() {
    // The easy difficulty goes with CoolTick, which uses row 0 of the cool-downs.
    CCommon::difficulty = enumDifficulty::easy;
    CCommon::curTowerIdx = towerIdx;
    CoolTick(towerIdx) = CCommon::GetNextTickTime(CDataBase::GetTowerByIdx(towerIdx).coolTime);
    SetTowerStat(BossTowerStat::BTS_TIME);
    // The new cool-down is saved before the mode change, so the entry is on record however the
    // battle ends.
    CCommon::Save();
    GameObject* control = GetWorld().Find("ModeControl");
    if (control == nullptr) return;
    const CModeControl* modes = control->GetComponent<CModeControl>();
    // When the battle mode is already running, as when the list is opened from the HUD, it is
    // reloaded; from another mode it is set by name.
    if (modes != nullptr && modes->GetCurrentMode() == kBattleMode) {
        control->SendMessage(kReloadMode, std::string_view());
    } else {
        control->SendMessage(kSetMode, kBattleMode);
    }
}

}  // namespace gs
