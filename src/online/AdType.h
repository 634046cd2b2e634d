#pragma once
// The reward kind of a rewarded video.
namespace gs::online {

enum class AdType : int {
    Other = 0,
    Five_times_revenue_offline = 1,
    Double_speed = 2,
    Exp_add = 3,
    Free_gem = 4,
    Fairy = 5,
};

const char* AdTypeName(AdType type);
// Grants what a video of this kind rewards (nothing for Other).
void GrantAdReward(AdType type);
// The plain offline gem reward, for an offline video closed before its reward.
void GrantPlainOfflineReward();

}  // namespace gs::online
