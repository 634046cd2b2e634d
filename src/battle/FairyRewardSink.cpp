/*
 * Keeps the installed reward sink in the battle's context, so it belongs to one battle and not to
 * the process.
 */
#include "battle/FairyRewardSink.h"

#include "battle/BattleContext.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

namespace gs {

FairyRewardSink& FairyRewardSink::Current() { return BattleContext::Current().FairyRewards(); }

void FairyRewardSink::Install(FairyRewardSink* sink) {
    BattleContext::Current().SetFairyRewards(sink);
}

void FairyRewardSink::Uninstall(const FairyRewardSink& sink) {
    const World* world = World::Current();
    BattleContext* battle = world != nullptr ? BattleContext::Find(*world) : nullptr;
    // Comparing addresses means that a sink replaced by a newer one can't remove its successor
    // when it uninstalls itself late.
    if (battle != nullptr && &battle->FairyRewards() == &sink) battle->SetFairyRewards(nullptr);
}

void MissingFairyRewardPopup::OfferViewADReward(ViewADReward /*type*/, const Decimal& /*qnty*/) {
    Log::Write(kLogLine);
}

void MissingFairyRewardPopup::GrantAutoADReward(ViewADReward /*type*/, const Decimal& /*qnty*/) {
    Log::Write(kLogLine);
}

}  // namespace gs
