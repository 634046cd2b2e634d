#pragma once
// The platform game service: sign-in state, the leaderboard and achievement screens, achievement
// unlocks and the local best records. The desktop game has no platform service, so a local one
// stands in: signing in always succeeds, unlocked achievements are kept in the preference store
// and both screens are the game's own list (CGameServicePop) over the lobby.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace gs {

class World;

class CGameCenter {
  public:
    // The identifiers the service accepts, in the order the achievement list shows them.
    static constexpr std::array<std::string_view, 7> kAchievements = {
        "seal", "artifact", "hirehero", "learnskill", "levelup_unit", "infinity_tower", "bosstower",
    };
    static constexpr std::string_view kMaxFloorKey = "MAX_FLOOR";
    static constexpr std::string_view kHighScoreKey = "HIGH_SCORE";
    static constexpr std::string_view kAchievementsKey = "ACHIEVEMENTS";  // unlocked ids, spaced

    // Whether the service is signed in.
    static inline bool connected = false;

    // Hands the battle its achievement and score calls and the start-up its sign-in.
    static void Install();

    static void Init();
    static bool IsOnline() { return connected; }
    static void ShowLeaderboard();
    static void ShowAchievement();
    // The lobby's buttons: sign in first when not signed in, then show the screen whatever the
    // sign-in's outcome.
    static void SignInAndShowLeaderboard();
    static void SignInAndShowAchievement();
    // Unknown identifiers are logged and ignored; an unlocked one stays unlocked.
    static void UnlockAchievement(std::string_view name);
    static bool IsUnlocked(std::string_view name);
    // Keeps the bests of a battle that closes: the highest floor reached and `score`.
    static void SummitScore(int score);
    // The highest floor any unit has reached in this run's battles.
    static int curMaxFloor();
    // The stored bests, as read when the battle mode was made.
    static int& maxFloor();
    static int& maxScore();

  private:
    static std::vector<std::string> Unlocked();
};

}  // namespace gs
