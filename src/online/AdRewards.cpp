// What each kind of rewarded video grants.
#include "core/CCommon.h"
#include "core/CdkeyReward.h"
#include "core/OffLineReward.h"
#include "online/AdType.h"
#include "ui/battle/CGamePopManager.h"

namespace gs::online {
namespace {

constexpr int kOfflineVideoFactor = 5;
constexpr int kFreeGemVideoGems = 20;

// With no OffLineReward alive the pending amount is 0, so both offline payouts then pay 0 gems
// instead of following a null pointer.
int PendingOfflineGems() {
    return OffLineReward::instance != nullptr ? OffLineReward::instance->end_gem : 0;
}

}  // namespace

const char* AdTypeName(AdType type) {
    switch (type) {
        case AdType::Five_times_revenue_offline:
            return "Five_times_revenue_offline";
        case AdType::Double_speed:
            return "Double_speed";
        case AdType::Exp_add:
            return "Exp_add";
        case AdType::Free_gem:
            return "Free_gem";
        case AdType::Fairy:
            return "Fairy";
        case AdType::Other:
            break;
    }
    // Reached for Other and for a number outside the enum, which ShowRewardAdKind can pass in.
    return "Other";
}

void GrantAdReward(AdType type) {
    switch (type) {
        case AdType::Five_times_revenue_offline:
            // With end_gem at 30 this pays 5 * 30 = 150 gems. That already includes the plain
            // amount: GrantPlainOfflineReward is the alternative for an unrewarded close, and
            // end_gem is only read here, not cleared.
            CdkeyReward::PayGems(kOfflineVideoFactor * PendingOfflineGems());
            break;
        case AdType::Double_speed:
            CCommon::BuyTimeBoost(2);
            break;
        case AdType::Exp_add:
            CCommon::BuyExpBoost();
            break;
        case AdType::Free_gem:
            CdkeyReward::PayGems(kFreeGemVideoGems);
            break;
        case AdType::Fairy:
            // With no pop manager alive the reward is dropped, not kept for later.
            if (CGamePopManager* pops = CGamePopManager::instance()) pops->GetReward();
            break;
        case AdType::Other:
            break;
    }
}

void GrantPlainOfflineReward() { CdkeyReward::PayGems(PendingOfflineGems()); }

}  // namespace gs::online
