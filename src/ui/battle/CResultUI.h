#pragma once
// The result screen, made hidden under the HUD and shown two seconds after the battle ends. On a
// clear it shows up to three rewards, the unlock notices of the next difficulty and tower and a
// greater artifact's notice; on a fail only the fail caption. OK pays the shown rewards, saves
// and goes back to the tower map.
#include <array>

#include "core/BattleResult.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "ui/battle/BattleScreenLinks.h"
#include "ui/battle/RewardSlotWidgets.h"

namespace gs {

class UILabel;

class CResultUI : public Component, public ResultScreenLink {
  public:
    using CRewardData = gs::CRewardData;
    static constexpr int kSlots = battle_result::kSlots;

    battle_result::RewardSlots RewardData;
    RewardIcons rewardIcon;
    RewardLabels rewardTxt;
    int rewardCnt = 0;
    std::array<ObjectRef, 2> resultTxt;  // [0] the clear caption, [1] the fail caption
    ObjectRef unlockNextTower;
    ComponentRef<UILabel> unlockTowerTxt;
    ObjectRef unlockMode;
    ComponentRef<UILabel> unlockModeTxt;
    ComponentRef<UILabel> betterRewardTxt;
    ObjectRef okBtn;
    bool paid = false;  // OK already pressed for this showing

    template <class Self, class Visit>
    static void VisitFields(Self& r, Visit&& visit) {
        visit("rewardCnt", r.rewardCnt);
        visit("paid", r.paid);
    }

    void SetResult() override;
    void OnOkBtn();

    void Fields(FieldVisitor& fields) override;

  protected:
    void Awake() override;

  private:
    void FindRewardWidgets();
    void ShowClear();
    void ShowFail();
    void ShowSlots();
    void ShowNotice(const ObjectRef& notice, const ComponentRef<UILabel>& label,
                    const std::string& text);
    void SetCaptions();
};

}  // namespace gs
