/*
 * Fills the result screen from the battle's outcome flags and settles the outcome when OK is
 * pressed. SetResult clears what the last showing left, works out rewards and texts for a clear or
 * a fail, then draws the slots. The rewards wait in RewardData until OnOkBtn hands them to Pay.
 * The `paid` flag links the two: SetResult lowers it and OnOkBtn raises it, so one showing pays at
 * most once.
 */
#include "ui/battle/CResultUI.h"

#include <string>

#include "core/AppMessages.h"
#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/util/Random.h"
#include "ui/battle/HudWidgets.h"
#include "ui/battle/RewardSlotWidgets.h"

namespace gs {
namespace {

constexpr std::string_view kMapMode = "MinimapMode";
constexpr std::string_view kRewardPanel = "Anchor/Panel/reward";

}  // namespace

void CResultUI::Fields(FieldVisitor& fields) {
    fields("clearTxt", resultTxt[0])("failTxt", resultTxt[1]);
    fields("unlockNextTower", unlockNextTower)("unlockTowerTxt", unlockTowerTxt);
    fields("unlockMode", unlockMode)("unlockModeTxt", unlockModeTxt);
    fields("betterRewardTxt", betterRewardTxt)("okBtn", okBtn);
    VisitFields(*this, [&fields](std::string_view name, auto& field) { fields(name, field); });
}

void CResultUI::Awake() {
    FindRewardWidgets();
    SetCaptions();
    GameObject* ok = okBtn.Get();
    // The handler keeps `this`, so the button must not outlive this component.
    if (UIButton* button = ok != nullptr ? ok->GetComponent<UIButton>() : nullptr)
        button->onClick.Add([this] { OnOkBtn(); });
}

void CResultUI::FindRewardWidgets() {
    FindRewardSlots(Owner(), kRewardPanel, rewardIcon, rewardTxt);
}

void CResultUI::SetCaptions() {
    if (UILabel* clear = hud::ChildLabel(resultTxt[0].Get()))
        clear->SetText(CDataBase::GetText("uiresultclear"));
    if (UILabel* fail = hud::ChildLabel(resultTxt[1].Get()))
        fail->SetText(CDataBase::GetText("uiresultfail"));
    if (UILabel* ok = hud::ChildLabel(okBtn.Get())) ok->SetText(CDataBase::GetText("uibtnok"));
}

void CResultUI::SetResult() {
    RewardData = {};
    rewardCnt = 0;
    paid = false;
    FindRewardWidgets();
    // A clear wins if both flags are set. With neither set, captions and notices keep their state
    // and the slots are drawn from the emptied rewards.
    if (CCommon::isClear) {
        ShowClear();
    } else if (CCommon::isFail) {
        ShowFail();
    }
    ShowSlots();
}

void CResultUI::ShowClear() {
    const int tower = CCommon::curTowerIdx;
    const enumDifficulty difficulty = CCommon::difficulty;
    hud::Show(resultTxt[0], true);
    hud::Show(resultTxt[1], false);
    if (GameObject* panel = Owner().FindChild(kRewardPanel)) panel->SetActive(true);
    RewardData = battle_result::ClearRewards(tower, difficulty, rewardCnt);
    ShowNotice(unlockMode, unlockModeTxt, battle_result::UnlockDifficulty(tower, difficulty));
    if (const std::optional<std::string> notice = battle_result::UnlockNextTower(tower))
        ShowNotice(unlockNextTower, unlockTowerTxt, *notice);
    hud::SetText(betterRewardTxt,
                 battle_result::RollBetterArtifact(tower, difficulty, Random::Game()));
}

// Wipes the notices an earlier clear may have left. The rewards need no work here, because
// SetResult emptied RewardData before the call.
void CResultUI::ShowFail() {
    hud::Show(resultTxt[0], false);
    hud::Show(resultTxt[1], true);
    hud::Show(unlockNextTower, false);
    hud::Show(unlockMode, false);
    hud::SetText(unlockTowerTxt, "");
    hud::SetText(unlockModeTxt, "");
    hud::SetText(betterRewardTxt, "");
}

// One index serves three arrays, so a reward, its icon and its label must stand at the same
// position. Empty slots are passed on too.
void CResultUI::ShowSlots() {
    for (size_t slot = 0; slot < RewardData.size(); ++slot)
        ShowRewardSlot(RewardData[slot], rewardIcon[slot], rewardTxt[slot]);
}

// An empty notice is hidden.
void CResultUI::ShowNotice(const ObjectRef& notice, const ComponentRef<UILabel>& label,
                           const std::string& text) {
    hud::SetText(label, text);
    hud::Show(notice, !text.empty());
}

void CResultUI::OnOkBtn() {
    if (paid) return;
    // Raised before anything is paid, so a second press ends at the test above.
    paid = true;
    if (CCommon::isClear) battle_result::Pay(RewardData);
    // Calc and Save follow the payment, so the saved state includes the rewards.
    CCommon::Calc();
    CCommon::Save();
    CCommon::isActiveResultUI = false;
    GetWorld().Time().SetTimeScale(1);
    // If no object has this name, the payment and the save still stand and only the switch to the
    // map is skipped.
    if (GameObject* control = GetWorld().Find("ModeControl"))
        control->SendMessage(kSetMode, kMapMode);
}

}  // namespace gs
