/*
 * Takes a rewarded video from request to payout. ShowRewardAd stores the kind in curType and
 * starts the video; the SDK answers through the event methods, where onReward only raises two
 * flags, and Update then pays through GrantAdReward and AddDollar. curType is the sole link
 * between the request and those later steps, so it must not change until the reward is paid and
 * the close event handled. isReward tells the close event that a reward came, while rewardDue_
 * tells Update that it still has to be paid.
 */
#include "online/AnyThinkAdsManager.h"

#include "core/CdkeyReward.h"
#include "core/OffLineReward.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"
#include "engine/util/Settings.h"

namespace gs::online {

AnyThinkAdsManager* AnyThinkAdsManager::instance = nullptr;

AnyThinkAdsManager::AnyThinkAdsManager() : sdk_(std::make_unique<HouseVideoSdk>(*this)) {}
AnyThinkAdsManager::~AnyThinkAdsManager() = default;

void AnyThinkAdsManager::Fields(FieldVisitor& fields) {
    int type = static_cast<int>(curType);
    fields("curType", type)("isReward", isReward);
    // The visitor works on an int copy, so a value it changed has to be written back to reach
    // curType.
    curType = static_cast<AdType>(type);
}

void AnyThinkAdsManager::Awake() {
    // A second copy leaves before it touches the shared statics or the credit target. Its
    // OnDestroy then finds another object in instance and keeps the first one's registration
    // intact.
    if (instance != nullptr && instance != this) {
        GetWorld().Destroy(Owner());
        return;
    }
    instance = this;
    AdvertCreditTarget::Install(*this);
    mPlacementId_rewardvideo_all = Settings::String("ads.placement_id");
    showingScenarioID = Settings::String("ads.scenario_id");
    isReward = false;
    Log::Write("advert SDK debug log on; initialised for " + Settings::String("ads.app_id"));
    jsonmap1["UserId"] = "test_user_id";
    jsonmap1["UserExtraData"] = "test_user_extra_data";
    // Comes last because the load reads the placement id and the user data set above.
    LoadVideo();
}

void AnyThinkAdsManager::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    AdvertCreditTarget::Uninstall(*this);
}

void AnyThinkAdsManager::LoadVideo() { sdk_->Load(mPlacementId_rewardvideo_all, jsonmap1); }

void AnyThinkAdsManager::AddDollar() {
    const int dollar = PlayerPrefs::GetInt(kDollarKey, 0);
    // At 49 the call still counts and raises the limit counter to 50; the next call returns here
    // and changes nothing.
    if (OffLineReward::ad_limit_int >= kDailyDollarLimit) return;
    OffLineReward::ad_limit_int += 1;
    PlayerPrefs::SetInt(kAdLimitKey, OffLineReward::ad_limit_int);
    if (CdkeyReward::instance != nullptr) CdkeyReward::instance->refresh_ui(dollar + 1);
    PlayerPrefs::SetInt(kDollarKey, dollar + 1);
    PlayerPrefs::Save();
}

void AnyThinkAdsManager::ShowRewardAd(AdType adType) {
    // The request is not remembered: a new load starts, curType keeps its old value, and the
    // caller has to ask again.
    if (!sdk_->IsReady(mPlacementId_rewardvideo_all)) {
        Log::Write("广告没准备好，重新加载");
        LoadVideo();
        return;
    }
    // Set before Show, so that an event raised from within it already finds the right kind.
    curType = adType;
    Log::Write("Developer show video....");
    sdk_->Show(GetWorld(), mPlacementId_rewardvideo_all, {{"Scenario", showingScenarioID}});
}

void AnyThinkAdsManager::Update() {
    if (!rewardDue_) return;
    // Cleared before paying, so one reward event pays once. The daily limit inside AddDollar caps
    // only the advert point, not the reward granted before it.
    rewardDue_ = false;
    GrantAdReward(curType);
    AddDollar();
}

void AnyThinkAdsManager::onAdLoad(const std::string& placement) {
    Log::Write("Developer callback onAdLoad :" + placement);
}

void AnyThinkAdsManager::onAdLoadFail(const std::string& placement, const std::string& code,
                                      const std::string& message) {
    Log::Write("Developer callback onAdLoadFail :" + placement + "--erg.code:" + code +
               "--msg:" + message);
}

void AnyThinkAdsManager::onAdVideoStartEvent(const std::string& placement) {
    // Requests the next video while this one plays.
    LoadVideo();
    Log::Write(R"(广告开始播放 Developer onAdVideoStartEvent------->{"placement":")" + placement +
               "\"}");
}

void AnyThinkAdsManager::onAdVideoEndEvent(const std::string& placement) {
    Log::Write("Developer callback onAdVideoEnd :" + placement);
}

void AnyThinkAdsManager::onAdVideoFailEvent(const std::string& placement, const std::string& code,
                                            const std::string& message) {
    Log::Write("Developer callback onAdVideoFail :" + placement + "--erg.code:" + code +
               "--msg:" + message);
}

void AnyThinkAdsManager::onAdClick(const std::string& placement) {
    Log::Write("Developer callback onAdClick :" + placement);
}

void AnyThinkAdsManager::onReward(const std::string& /*placement*/) {
    Log::Write(std::string("onReward:获得奖励,curAdType:") + AdTypeName(curType));
    isReward = true;
    rewardDue_ = true;
}

void AnyThinkAdsManager::onAdVideoClosedEvent(const std::string& placement) {
    Log::Write("Developer callback onAdVideoClosed :" + placement);
    // A rewarded close only resets the flag, since the payout belongs to Update. An early close of
    // an offline video pays the plain gems instead, so one video never pays both amounts.
    if (isReward) {
        isReward = false;
        return;
    }
    if (curType == AdType::Five_times_revenue_offline) GrantPlainOfflineReward();
}

}  // namespace gs::online
