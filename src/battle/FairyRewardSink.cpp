#include "battle/FairyRewardSink.h"

#include "engine/util/Log.h"

namespace gs {
namespace {

FairyRewardSink* installed = nullptr;

}  // namespace

FairyRewardSink& FairyRewardSink::Current() {
    static MissingFairyRewardPopup fallback;
    return installed != nullptr ? *installed : fallback;
}

void FairyRewardSink::Install(FairyRewardSink* sink) { installed = sink; }

void MissingFairyRewardPopup::OfferViewADReward(ViewADReward /*type*/, const Decimal& /*qnty*/) {
    Log::Write(kLogLine);
}

void MissingFairyRewardPopup::GrantAutoADReward(ViewADReward /*type*/, const Decimal& /*qnty*/) {
    Log::Write(kLogLine);
}

}  // namespace gs
