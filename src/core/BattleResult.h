#pragma once
// What a finished battle hands out: the reward slots chosen by the tower's unlock level and the
// difficulty, the unlocks of the next difficulty and tower, the greater-artifact roll, and the
// payment of the slots. The result screen shows these; the simulator runs them without a screen.
#include <array>
#include <optional>
#include <string>

#include "core/ProgressEnums.h"
#include "engine/util/Decimal.h"

namespace gs {

class Random;

enum class RewardType : int { None = 0, RT_HERO = 1, RT_ARTIFACT = 2, RT_GOLD = 3, RT_GEM = 4 };

// One reward slot: its kind, amount (or hero / artifact number, index + 1) and how it is shown.
struct CRewardData {
    RewardType rewardType = RewardType::None;
    Decimal value = 0;
    std::string iconName = "empty";
    std::array<float, 2> size{0, 0};
    std::string rewardTxt;

    // The icon, size and text from the kind and value; gold and gems are multiplied by the
    // difficulty's factor here, so the shown value is the paid one.
    void SetReward(enumDifficulty difficulty);
};

namespace battle_result {

inline constexpr int kSlots = 3;
inline constexpr int kInfinityTower = 6;
inline constexpr int kLastOrdinaryTower = 5;
using RewardSlots = std::array<CRewardData, kSlots>;

// The clear's reward slots for tower `towerIdx` (filled in candidate order, SetReward applied);
// `count` receives how many are filled.
RewardSlots ClearRewards(int towerIdx, enumDifficulty difficulty, int& count);
// The slots of the next clear of boss tower `towerIdx`, as its list shows them (SetReward not
// applied): the first-clear rewards until it is cleared (locked too), the repeat ones after.
RewardSlots NextClearRewards(int towerIdx, int& count);
// The reward atlas's icons of the heroes and artifacts towers hand out (number = index + 1);
// "empty" for any other.
std::string HeroIcon(int number);
std::string ArtifactIcon(int number);
// Raises the tower's unlock level for the difficulty just cleared; the difficulty notice, empty
// when there is nothing new to tell.
std::string UnlockDifficulty(int towerIdx, enumDifficulty difficulty);
// Opens the infinity tower after the first tower and the next tower after any (saves); the
// next-tower notice, or nullopt when the notice keeps what it showed.
std::optional<std::string> UnlockNextTower(int towerIdx);
// The greater-artifact level a clear may give; the notice, empty when none was given.
std::string RollBetterArtifact(int towerIdx, enumDifficulty difficulty, Random& random);
// The chance in 100 of a greater artifact after clearing `towerIdx` on `difficulty`.
int BetterArtifactChance(int towerIdx, enumDifficulty difficulty);
// Pays the slots into the progress (owned heroes and artifacts stay as they are).
void Pay(const RewardSlots& slots);

}  // namespace battle_result
}  // namespace gs
