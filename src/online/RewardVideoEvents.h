/*
 * Declares the callbacks through which the rewarded-video SDK reports to its listener, each naming
 * the placement concerned. All the events are pure virtual, so a listener must implement even
 * those it ignores.
 */
#pragma once
// The rewarded-video SDK's events, as its listener hears them.
#include <string>

namespace gs::online {

class RewardVideoEvents {
  public:
    virtual ~RewardVideoEvents() = default;
    virtual void onAdLoad(const std::string& placement) = 0;
    virtual void onAdLoadFail(const std::string& placement, const std::string& code,
                              const std::string& message) = 0;
    virtual void onAdVideoStartEvent(const std::string& placement) = 0;
    virtual void onAdVideoEndEvent(const std::string& placement) = 0;
    virtual void onAdVideoFailEvent(const std::string& placement, const std::string& code,
                                    const std::string& message) = 0;
    virtual void onAdClick(const std::string& placement) = 0;
    // Separate from the close event, which also arrives when the player leaves early and has
    // earned nothing.
    virtual void onReward(const std::string& placement) = 0;
    virtual void onAdVideoClosedEvent(const std::string& placement) = 0;
};

}  // namespace gs::online
