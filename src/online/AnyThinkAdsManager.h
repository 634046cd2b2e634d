#pragma once
// Advert points and rewarded videos. AddDollar counts one advert point (at most 50 a day) for
// each reward granted through a reward button; ShowRewardAd plays a house video and grants the
// reward of its kind when the video reports it. One instance for the whole run (a second copy
// destroys itself); it is the game's advert-credit target while it lives.
#include <map>
#include <memory>
#include <string>

#include "core/AdvertCreditTarget.h"
#include "engine/scene/Component.h"
#include "online/AdType.h"
#include "online/HouseVideoSdk.h"
#include "online/RewardVideoEvents.h"

namespace gs::online {

class AnyThinkAdsManager : public Component, public AdvertCreditTarget, public RewardVideoEvents {
  public:
    static constexpr int kDailyDollarLimit = 50;
    static constexpr const char* kDollarKey = "dollar";
    static constexpr const char* kAdLimitKey = "AD_LIMIT";

    static AnyThinkAdsManager* instance;
    static inline std::string mPlacementId_rewardvideo_all;
    static inline std::string showingScenarioID;

    std::map<std::string, std::string> jsonmap1;
    AdType curType = AdType::Other;
    bool isReward = false;

    AnyThinkAdsManager();
    ~AnyThinkAdsManager() override;

    void AddDollar() override;
    void ShowRewardAd(AdType adType);
    // The console's form: the kind by its number.
    void ShowRewardAdKind(int adType) { ShowRewardAd(static_cast<AdType>(adType)); }
    HouseVideoSdk& Sdk() { return *sdk_; }

    void onAdLoad(const std::string& placement) override;
    void onAdLoadFail(const std::string& placement, const std::string& code,
                      const std::string& message) override;
    void onAdVideoStartEvent(const std::string& placement) override;
    void onAdVideoEndEvent(const std::string& placement) override;
    void onAdVideoFailEvent(const std::string& placement, const std::string& code,
                            const std::string& message) override;
    void onAdClick(const std::string& placement) override;
    void onReward(const std::string& placement) override;
    void onAdVideoClosedEvent(const std::string& placement) override;

    void Fields(FieldVisitor& fields) override;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void LoadVideo();

    std::unique_ptr<HouseVideoSdk> sdk_;
    bool rewardDue_ = false;  // the reward is granted on the frame after the reward event
};

}  // namespace gs::online
