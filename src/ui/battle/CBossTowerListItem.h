#pragma once
// One row of the boss-tower list: the tower's name, the rewards of its next clear and its state:
// locked, cooling down after an entry (with a count-down and gauge) or ready. Pressing a ready row
// enters the tower two seconds later (its cool-down starts at once); pressing a cooling row opens
// the reset pop-up that makes it ready for gems. The row object is its own button.
#include <array>

#include "core/BattleResult.h"
#include "engine/resources/PrefabRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "ui/battle/RewardSlotWidgets.h"

namespace gs {

class UIGauge;
class UILabel;

enum class BossTowerStat : int { BTS_LOCK = 0, BTS_TIME = 1, BTS_ENABLE = 2 };
constexpr int EnumCount(BossTowerStat) { return 3; }

class CBossTowerListItem : public Component {
  public:
    static constexpr int kSlots = battle_result::kSlots;
    static constexpr float kEnterDelay = 2;  // seconds of loading screen before the battle

    // A reward slot as the list shows it: the table amount, a small icon, no name.
    struct CRewardData : gs::CRewardData {
        void SetReward();
    };

    int towerIdx = 0;
    BossTowerStat towerStat = BossTowerStat::BTS_LOCK;
    ObjectRef lockedObj, timeObj, enableObj;
    ComponentRef<UILabel> towerNameTxt, rewardTitleTxt, TimeTxt;
    ComponentRef<UIGauge> timeGauge;
    float maxTime = 0;  // the tower's cool-down in seconds
    std::array<CRewardData, kSlots> RewardData;
    RewardIcons rewardIcon;
    RewardLabels rewardTxt;
    int rewardCnt = 0;
    PrefabRef resetPopRes;

    // The tick time at which boss tower `towerIdx` is ready again (the easy row of the
    // progress's cool-downs); 0 when it is.
    static Decimal& CoolTick(int towerIdx);

    void SetTower(int t);
    void SetReward();
    void SetTowerStat(BossTowerStat s);
    void OnBtnMe();
    void GoGameMode();

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    void SetCaptions();
    void OpenResetPop();
    // Seconds until the tower is ready again; 0 when it is.
    float LeftTime() const;
};

}  // namespace gs
