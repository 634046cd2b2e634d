/*
 * Turns plain battle values into HUD texts and colours without keeping any state. Both clocks take
 * their seconds from WholeSeconds, so they cut fractions and bound extreme input alike. Tower
 * colours come from one table that ordinary and boss towers share.
 */
#include "ui/battle/HudText.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "battle/CGameMode.h"
#include "battle/SealRules.h"

namespace gs {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr float kMostSeconds = 2.0e9f;  // still an int

int WholeSeconds(float seconds) {
    if (!(seconds > 0)) return 0;  // negative and not-a-number
    // The cap is applied before the cast because converting a float outside int's range is
    // undefined; infinity ends up at the cap as well.
    return static_cast<int>(std::fmin(seconds, kMostSeconds));
}

constexpr Color kWhite{1, 1, 1, 1};
constexpr std::array<Color, 6> kOrdinaryTowerColors = {{
    {1, 1, 1, 1},
    {0.8f, 1, 0.8f, 1},
    {0.8f, 0.8f, 1, 1},
    {1, 1, 0.8f, 1},
    {1, 0.8f, 0.8f, 1},
    {0.5f, 0.5f, 0.5f, 1},
}};
constexpr int kInfinityTower = 6;
constexpr int kFirstBossTower = 7;

}  // namespace

std::string HoursClockText(float seconds) {
    const int s = WholeSeconds(seconds);
    // 3725.9 s becomes 3725 and shows "01:02:05". Hours do not wrap at a day: 90000 s shows
    // "25:00:00".
    return fmt::format("{:02}:{:02}:{:02}", s / kSecondsPerHour,
                       s % kSecondsPerHour / kSecondsPerMinute, s % kSecondsPerMinute);
}

std::string MinutesClockText(float seconds) {
    const int s = WholeSeconds(seconds);
    // Minutes do not carry into hours, so 3725 s shows "62:05".
    return fmt::format("{:02}:{:02}", s / kSecondsPerMinute, s % kSecondsPerMinute);
}

std::string FloorCounterText(int reachedFloor, int topFloor) {
    // Tested first, so the top floor of the infinity tower gets this caption too. Otherwise floor
    // 7 with a top floor of 20 shows "7 / 19", leaving the boss floor out.
    if (reachedFloor == topFloor) return "Boss Floor";
    if (topFloor == CGameMode::kInfinityTowerFloors) return std::to_string(reachedFloor);
    return fmt::format("{} / {}", reachedFloor, topFloor - 1);
}

std::string SealFloorsText(int sealedFloor) {
    return fmt::format("{} > {}", sealedFloor, sealedFloor + kSealFloors);
}

Color TowerNameColor(int towerIdx) {
    // With these indices gone, the next test leaves only 0 to 5, which fit the six-colour table.
    if (towerIdx < 0 || towerIdx == kInfinityTower) return kWhite;
    if (towerIdx < kInfinityTower) return kOrdinaryTowerColors[static_cast<size_t>(towerIdx)];
    // Boss towers 7 to 12 take entries 0 to 5, and 13 starts again at 0.
    const auto cycle =
        static_cast<size_t>(towerIdx - kFirstBossTower) % kOrdinaryTowerColors.size();
    return kOrdinaryTowerColors[cycle];
}

DifficultyLook LookOf(enumDifficulty difficulty) {
    switch (difficulty) {
        case enumDifficulty::normal:
            return {"uidifficult2", {1, 1, 0.78f, 1}, {1, 1, 0.2f, 1}};
        case enumDifficulty::hard:
            return {"uidifficult3", {1, 0.78f, 0.78f, 1}, {1, 0.2f, 0.2f, 1}};
        // Easy uses the return after the switch, which also serves values outside the enumerators.
        case enumDifficulty::easy:
            break;
    }
    return {"uidifficult1", {0.78f, 1, 1, 1}, {0.2f, 1, 1, 1}};
}

}  // namespace gs
