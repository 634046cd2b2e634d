#pragma once
// The offline reward: gems for the time the game was away (up to 12 hours), measured against the
// Date header of a web response, with the device clock checked against network time. It also
// runs the daily reset of the per-day counters and loads the online-gift state of the gift box.
// One instance lives for the whole run; a second copy destroys itself.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/HttpHandle.h"
#include "engine/net/SntpRequest.h"
#include "engine/net/WebTime.h"
#include "engine/resources/PrefabRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

// The two panels of the offline reward as the screen shows them (OffLineRewardPanels).
class OffLineRewardView {
  public:
    virtual ~OffLineRewardView() = default;
    // The reward panel with its gem count, the time-away text and the "maximum" note.
    virtual void ShowRewardPanel(int gems, const std::string& offlineTime) = 0;
    virtual void HideRewardPanel() = 0;
    // The wrong-time panel, whose only button ends the application (OffLineReward::Quit).
    virtual void ShowWrongTimePanel() = 0;
    virtual void HideWrongTimePanel() = 0;
};

class OffLineReward : public Component {
  public:
    static constexpr int kOnlineGiftCount = 5;
    static constexpr float kOnlineDaySeconds = 3600;      // the day's online-gift count-down
    static constexpr int64_t kMaxOfflineSeconds = 43200;  // 12 hours
    static constexpr int64_t kMinOfflineSeconds = 300;    // shorter gaps give nothing

    static OffLineReward* instance;

    // Per-day counters, reset at the first start of a new local day.
    static inline int ad_limit_int = 0;    // advert credits granted today
    static inline int free_gem_limit = 0;  // free-gem claims today
    static inline int online_reward1 = 0;  // online gift i taken today (1) or not (0)
    static inline int online_reward2 = 0;
    static inline int online_reward3 = 0;
    static inline int online_reward4 = 0;
    static inline int online_reward5 = 0;

    int64_t gapTime = 0;  // seconds away, capped at kMaxOfflineSeconds once the reward shows
    int end_gem = 0;      // gems offered for the time away
    // What the panels show.
    bool rewardPanelShown = false;
    bool wrongTimePanelShown = false;
    std::string reward_gem;         // the gem count
    std::string text_offline_time;  // the time away, "h:mm:ss"

    // The flag of online gift `num` (0-4), online_reward<num + 1>; std::out_of_range otherwise.
    static int& OnlineRewardFlag(int num);
    // The preference key of that flag ("ONLINE_REWARD1" ...); std::out_of_range like the flag.
    static std::string_view OnlineRewardKey(int num);
    // Gems for `gapSeconds` away (already capped) with statue 1 at `statueLevel`.
    static int GemsForGap(int64_t gapSeconds, int statueLevel);
    // Seconds as "h:mm:ss", the hours taken modulo 60 (61 hours show as 1:00:00).
    static std::string ToDataTime(int64_t seconds);
    // Whole seconds (rounded to the nearest) from 1970-01-01 00:00 to `sinceEpoch`, read as a plain
    // calendar value.
    static int64_t GetTimeStamp(std::chrono::milliseconds sinceEpoch);
    // 1 when exactly one day passed since "LAST_LOGIN", 0 on the same day, -1 otherwise.
    static int CheckLastLogIn();

    // The panels' layout (the template field "panelsLayout"); the screens place it and attach
    // their view with AttachPanels.
    PrefabRef panelsLayout;

    // Where the panels are shown; nullptr keeps only the fields above.
    void SetView(OffLineRewardView* view) { view_ = view; }
    OffLineRewardView* View() const { return view_; }
    // Shows the panels through `view`, placed as `panels`, which goes when this object goes.
    void AttachPanels(GameObject& panels, OffLineRewardView& view);

    // Reads the network time asynchronously and offers the reward for the time away.
    void GetWebTime();
    // The continuation of GetWebTime: checks the clock and offers the reward.
    void OnWebTime(const WebTimeReading& reading);
    // The NTP cross-check on return to the foreground, run off the main thread: when the reply
    // is drained, the wrong-time panel if the device clock is off by more than the tolerance;
    // otherwise the web time is read again.
    void check_time();
    // The continuation of check_time: the wrong-time panel for a clock that is off, otherwise
    // the web time is read.
    void OnNetworkTime();
    void OnClickNormalReward();
    // Five times the gems, and one advert credit.
    void OnClickFiveReward();
    // The wrong-time panel's button: ends the application.
    void Quit();
    // Application notifications.
    void OnPause();
    void OnResume();
    void OnApplicationQuit();

    bool OnMessage(MessageId id, const MessageArg& arg) override;
    void Fields(FieldVisitor& fields) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    static void ResetDailyCounters();
    static void LoadDailyCounters();
    static void LoadOnlineRewardTime();
    static void StoreLastTimeStamp();
    // The seconds away since the last pause, or nothing (logged) when there is no usable stamp.
    static std::optional<int64_t> SecondsSinceLastPause(int64_t networkStamp);
    void OfferReward(int64_t networkStamp);
    void ShowRewardPanel();
    void HideRewardPanel();
    void ShowWrongTimePanel();
    void HideWrongTimePanel();
    // Pays through the gift box's reward pop-up, or straight into the purse without one.
    void PayGems(int gems);

    OffLineRewardView* view_ = nullptr;
    ObjectRef panelsObject_;
    HttpHandle webTimeRequest_;
    SntpRequest ntpRequest_;
};

}  // namespace gs
