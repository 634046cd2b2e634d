#pragma once
// The five online-time gifts of a day. CCommon::onlineRewardTime starts each day at 3600 seconds
// and counts down while the game runs; gift num becomes available once it falls to the gift's
// threshold. Gifts 0-3 pay gems, gift 4 one greater-artifact level.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/OffLineReward.h"

namespace gs {

class OnlineGift {
  public:
    static constexpr int kCount = 5;
    static constexpr float kDaySeconds = OffLineReward::kOnlineDaySeconds;
    static constexpr int kBetterGift = 4;  // the greater-artifact gift

    struct Info {
        float threshold;  // seconds left of the count-down when the gift opens
        int gems;         // 0 for the greater-artifact gift
    };

    // std::out_of_range outside 0-4.
    static const Info& Of(int num);
    static bool IsTaken(int num);
    // The count-down reached the gift's threshold.
    static bool IsReached(int num);
    // Whole seconds (rounded up) until the gift opens; nullopt once it is open.
    static std::optional<int64_t> SecondsLeft(int num);
    // One frame of online time: `frameTime` of game time, half of it while the speed boost runs.
    static void CountDown(float frameTime);

    // What the greater-artifact gift gave: the pop-up's name, description and icon.
    struct BetterReward {
        std::string name;
        std::string description;
        int icon = 0;
    };
    // Raises one greater artifact below its top level, picked at random among 1-7, 9 and 10, and
    // saves; nothing when all of them are at the top.
    static std::optional<BetterReward> RaiseRandomBetterArtifact();
};

}  // namespace gs
