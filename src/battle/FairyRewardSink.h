#pragma once
// Where the fairy's rewards go: the battle's pop-up manager offers a touched fairy's reward for an
// advert and pays an automatic fairy's reward at once. Until that manager installs itself in the
// battle's context the fallback is used, which logs that the pop-up is missing and grants nothing.
#include "engine/util/Decimal.h"

namespace gs {

// The kinds of fairy reward.
enum class ViewADReward : int { VAR_GOLD = 0, VAR_GEM = 1, VAR_SPEED = 2, VAR_EXP = 3 };

class FairyRewardSink {
  public:
    virtual ~FairyRewardSink() = default;

    // A touched fairy: offer the reward in exchange for watching an advert.
    virtual void OfferViewADReward(ViewADReward type, const Decimal& qnty) = 0;
    // The automatic fairy: grant the reward now and tell the player.
    virtual void GrantAutoADReward(ViewADReward type, const Decimal& qnty) = 0;

    // The sink installed in the current World's battle, or the fallback.
    static FairyRewardSink& Current();
    // Installs a sink in the current World's battle (nullptr: back to the fallback). The caller
    // keeps it alive while it is installed and uninstalls it before it goes away (or with the
    // battle). Both fail when no battle is set up.
    static void Install(FairyRewardSink* sink);
    // Uninstalls the sink when it is the one installed; nothing when no battle is set up any more
    // (safe while the scene is torn down).
    static void Uninstall(const FairyRewardSink& sink);
};

// Used while no pop-up manager is installed: logs and grants nothing.
class MissingFairyRewardPopup final : public FairyRewardSink {
  public:
    static constexpr const char* kLogLine = "fairy reward pop-up not available";

    void OfferViewADReward(ViewADReward type, const Decimal& qnty) override;
    void GrantAutoADReward(ViewADReward type, const Decimal& qnty) override;
};

}  // namespace gs
