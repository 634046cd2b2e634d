#pragma once
// What the battle shares with the platform game service (leaderboard and achievements). The
// service lives in a room the battle does not build on; the room that owns it sets the two calls
// (until then achievements and scores go nowhere). The figures are kept here either way.
#include <functional>
#include <string_view>

namespace gs {

struct GameCenterLink {
    // The leaderboard records, read from the preference keys "MAX_FLOOR" and "HIGH_SCORE" when
    // the battle mode is created.
    static inline int maxFloor = 0;
    static inline int maxScore = 0;
    static inline std::function<void(std::string_view id)> unlockAchievement;
    static inline std::function<void(int score)> summitScore;

    static void UnlockAchievement(std::string_view id) {
        if (unlockAchievement) unlockAchievement(id);
    }
    static void SummitScore(int score) {
        if (summitScore) summitScore(score);
    }
};

}  // namespace gs
