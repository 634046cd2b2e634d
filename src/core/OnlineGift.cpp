/*
 * Decides when each of the day's gifts opens and picks the artifact that the last one raises.
 * CountDown lowers the shared CCommon::onlineRewardTime, while IsReached and SecondsLeft compare
 * that same value with the thresholds in kGifts. The taken flags are read from OffLineReward;
 * nothing here sets them or pays the gems.
 */
#include "core/OnlineGift.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/BetterArtifacts.h"
#include "core/CCommon.h"
#include "core/OffLineReward.h"
#include "data/CDataBase.h"
#include "engine/util/Random.h"

namespace gs {
namespace {

// Indexed by gift number, with thresholds falling so that the gifts open in order: from 3600, gift
// 0 opens after 300 counted seconds and gift 4 when the count-down is used up.
constexpr std::array<OnlineGift::Info, OnlineGift::kCount> kGifts = {{
    {3300, 50},
    {3000, 100},
    {2400, 200},
    {1800, 300},
    {0, 0},
}};

// Greater artifact 8 is never given by the gift.
constexpr std::array<int, 9> kGiftedArtifacts = {1, 2, 3, 4, 5, 6, 7, 9, 10};
// Artifacts 9 and 10 name their raise without the word for "level".
constexpr int kFirstShortRaiseName = 9;

std::string RaisedName(int number, int levelBefore) {
    const std::string name = BetterArtifacts::Caption(number);
    if (levelBefore == 0) return name;
    if (number >= kFirstShortRaiseName) return name + "+1";
    return CDataBase::GetText("betterartifactlevelup", {name});
}

}  // namespace

const OnlineGift::Info& OnlineGift::Of(int num) {
    if (num < 0 || num >= kCount) {
        throw std::out_of_range("no online gift " + std::to_string(num) + " (they run 0-4)");
    }
    return kGifts[static_cast<size_t>(num)];
}

bool OnlineGift::IsTaken(int num) { return OffLineReward::OnlineRewardFlag(num) == 1; }

bool OnlineGift::IsReached(int num) { return CCommon::onlineRewardTime <= Of(num).threshold; }

// With 3300.5 seconds left, gift 1 gives ceil(3300.5 - 3000) = 301, so a gift that is still closed
// never shows 0.
std::optional<int64_t> OnlineGift::SecondsLeft(int num) {
    if (IsReached(num)) return std::nullopt;
    return static_cast<int64_t>(
        std::ceil(static_cast<double>(CCommon::onlineRewardTime) - Of(num).threshold));
}

// The last frame may take the value a little below zero, which still meets gift 4's threshold of
// 0.
void OnlineGift::CountDown(float frameTime) {
    if (CCommon::onlineRewardTime <= 0) return;
    CCommon::onlineRewardTime -= CCommon::boostSpeedTime > 0 ? frameTime * 0.5f : frameTime;
}

std::optional<OnlineGift::BetterReward> OnlineGift::RaiseRandomBetterArtifact() {
    std::vector<int> candidates;
    for (int number : kGiftedArtifacts) {
        if (BetterArtifacts::Level(number) < BetterArtifacts::kMaxLevel)
            candidates.push_back(number);
    }
    if (candidates.empty()) return std::nullopt;
    const int pick = Random::Game().Range(0, static_cast<int>(candidates.size()));
    const int number = candidates[static_cast<size_t>(pick)];
    // Read before Raise, because both the name and the description depend on the old level.
    const int levelBefore = BetterArtifacts::Level(number);
    // The description tells the value at the level before the raise.
    BetterReward reward{RaisedName(number, levelBefore), BetterArtifacts::Description(number),
                        number - 1};
    BetterArtifacts::Raise(number);
    return reward;
}

}  // namespace gs
