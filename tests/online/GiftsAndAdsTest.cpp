// Cloud gift codes and mail through the connection; advert points, the house video's events and
// the rewards of each video kind; the house banner.
#include "core/CdkeyReward.h"
#include "core/CloudGiftService.h"
#include "online/AnyThinkAdsManager.h"
#include "online/CADManager.h"
#include "online/CRewardVideo.h"
#include "online/OnlineTestScene.h"

namespace gs::test {
namespace {

using GiftsAndAdsTest = OnlineScene;

TEST_F(GiftsAndAdsTest, ACloudCodeGrantsItsPackageOnce) {
    service_->codes["ABCDEFGHIJKLMNOPQRSTU"] = "003";
    service_->codes["ZZZZZZZZZZZZZZZZZZZZZ"] = "999";
    Build("game");
    std::vector<int> granted;
    // Four tries in order: a good code, the same code already used up, a code for a package the
    // game does not know, and a code the service lacks. The callback runs for the first alone,
    // which is why granted holds a single 4200.
    for (const char* code : {"ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOPQRSTU",
                             "ZZZZZZZZZZZZZZZZZZZZZ", "unknown-code-of-length-21"}) {
        CloudGiftService::Current().RedeemCode(code, [&](int gems) { granted.push_back(gems); });
        // Lets the queued answer arrive before the next code is tried.
        Frames(1);
    }
    EXPECT_EQ(granted, std::vector<int>{4200});
    EXPECT_TRUE(service_->codes.empty());  // the unknown package was taken too
    EXPECT_TRUE(Logged("itemId:003"));
}

TEST_F(GiftsAndAdsTest, MailFillsTheGiftBoxInTheServicesOrder) {
    // The second mail has no reward type or amount and must still be listed, with those fields
    // empty.
    service_->mail = {{"m1", "Welcome", "hello", "gem", "50"}, {"m2", "News", "text", "", ""}};
    Build("game");
    Frames(2);
    ASSERT_NE(CdkeyReward::instance, nullptr);
    const std::vector<EmailData>& mails = CdkeyReward::instance->emailDatas;
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].emailTitle, "Welcome");
    EXPECT_EQ(mails[0].rewardNum, "50");
    EXPECT_EQ(mails[0].objectId, "m1");
    EXPECT_EQ(mails[1].emailType, "");
}

TEST_F(GiftsAndAdsTest, AdvertPointsStopAtFiftyADay) {
    Build("game");
    // One below the daily limit: the first Add pays a point and stores 50 as AD_LIMIT, the second
    // finds the limit reached and changes neither value.
    OffLineReward::ad_limit_int = 49;
    PlayerPrefs::SetInt("dollar", 10);
    AdvertCreditTarget::Add();
    EXPECT_EQ(PlayerPrefs::GetInt("dollar"), 11);
    EXPECT_EQ(PlayerPrefs::GetInt("AD_LIMIT"), 50);
    AdvertCreditTarget::Add();
    EXPECT_EQ(PlayerPrefs::GetInt("dollar"), 11);
    EXPECT_EQ(PlayerPrefs::GetInt("AD_LIMIT"), 50);
}

// The events the manager hears, in order.
std::vector<std::string> VideoEvents() {
    // Lines are matched by their beginning, so whatever follows does not matter. The result covers
    // the log since it was last cleared, so a test that compares the order must clear it first.
    std::vector<std::string> events;
    for (const std::string& line : Log::All()) {
        if (line.starts_with("Developer callback onAdLoad :")) events.push_back("load");
        if (line.starts_with("广告开始播放")) events.push_back("start");
        if (line.starts_with("Developer callback onAdVideoEnd")) events.push_back("end");
        if (line.starts_with("onReward:")) events.push_back("reward");
        if (line.starts_with("Developer callback onAdVideoClosed")) events.push_back("close");
    }
    return events;
}

// Gives null when no video is on screen, which the tests also use to see that one has closed.
online::CRewardVideo* Video(World& world) {
    GameObject* video = world.Find("UI Root/Camera/RewardVideo(Clone)");
    return video != nullptr ? video->GetComponent<online::CRewardVideo>() : nullptr;
}

TEST_F(GiftsAndAdsTest, AWatchedVideoReportsInTheSdksOrderAndGrantsItsReward) {
    Build("game");
    // Cleared after Build, so events logged while the scene was set up stay out of the compared
    // order.
    Log::Clear();
    online::AnyThinkAdsManager& ads = *online::AnyThinkAdsManager::instance;
    const int gems = CCommon::curGem;
    ads.ShowRewardAd(online::AdType::Free_gem);
    ASSERT_NE(Video(*world_), nullptr);
    // The video's length in frames at 30 a second, plus two spare frames so that its end has been
    // handled.
    Frames(static_cast<int>(Settings::Float("ads.video_seconds") * 30) + 2);
    // The 20 gems and the advert point are paid when the video ends. It stays on screen until the
    // close button is pressed, and closing adds no second reward.
    EXPECT_TRUE(Video(*world_)->Rewarded());
    EXPECT_EQ(CCommon::curGem, gems + 20);
    EXPECT_EQ(PlayerPrefs::GetInt("dollar"), 1);
    Video(*world_)->OnCloseBtn();
    Frames(1);
    EXPECT_EQ(Video(*world_), nullptr);
    EXPECT_FALSE(ads.isReward);
    // The next video is loaded as this one starts.
    EXPECT_EQ(VideoEvents(), (std::vector<std::string>{"load", "start", "end", "reward", "close"}));
    EXPECT_TRUE(ads.Sdk().IsReady(online::AnyThinkAdsManager::mPlacementId_rewardvideo_all));
}

TEST_F(GiftsAndAdsTest, AnOfflineVideoClosedEarlyPaysTheSingleRewardOnly) {
    Build("game");
    ASSERT_NE(OffLineReward::instance, nullptr);
    // Sets the offline reward directly, so both payments can be worked out from 30 gems.
    OffLineReward::instance->end_gem = 30;
    online::AnyThinkAdsManager& ads = *online::AnyThinkAdsManager::instance;

    int gems = CCommon::curGem;
    ads.ShowRewardAd(online::AdType::Five_times_revenue_offline);
    Frames(3);
    // Closed after three frames, before the end: the plain 30 gems are paid, and no advert point
    // is counted.
    Video(*world_)->OnCloseBtn();
    Frames(2);
    EXPECT_EQ(CCommon::curGem, gems + 30);
    EXPECT_EQ(PlayerPrefs::GetInt("dollar"), 0);

    // Read again so that the second gain is measured alone. Watched to the end, the video pays
    // five times the reward, 5 x 30 = 150.
    gems = CCommon::curGem;
    ads.ShowRewardAd(online::AdType::Five_times_revenue_offline);
    Frames(static_cast<int>(Settings::Float("ads.video_seconds") * 30) + 2);
    Video(*world_)->OnCloseBtn();
    Frames(2);
    EXPECT_EQ(CCommon::curGem, gems + 150);
}

TEST_F(GiftsAndAdsTest, AnOtherVideoGrantsNothingButCountsAPoint) {
    Build("game");
    const int gems = CCommon::curGem;
    online::AnyThinkAdsManager::instance->ShowRewardAd(online::AdType::Other);
    // The video is not closed here, so the point must have been counted at its end.
    Frames(static_cast<int>(Settings::Float("ads.video_seconds") * 30) + 2);
    EXPECT_EQ(CCommon::curGem, gems);
    EXPECT_EQ(PlayerPrefs::GetInt("dollar"), 1);
}

TEST_F(GiftsAndAdsTest, WithoutAReadyVideoNothingShowsAndOneIsLoaded) {
    Build("game");
    online::AnyThinkAdsManager& ads = *online::AnyThinkAdsManager::instance;
    ads.ShowRewardAd(online::AdType::Other);  // uses the loaded video
    Video(*world_)->OnCloseBtn();
    Frames(1);
    // Starting a video loads the next one, so the usual placement would be ready again. Switching
    // to an id that was never loaded is what produces the unready case.
    online::AnyThinkAdsManager::mPlacementId_rewardvideo_all = "never-loaded";
    Log::Clear();
    ads.ShowRewardAd(online::AdType::Free_gem);
    EXPECT_TRUE(Logged("广告没准备好，重新加载"));
    EXPECT_EQ(Video(*world_), nullptr);
    // The refused show has itself requested a video for this id, and it is ready without another
    // frame.
    EXPECT_TRUE(ads.Sdk().IsReady("never-loaded"));
    // The id is static and outlives the world, so later tests need the configured one back.
    online::AnyThinkAdsManager::mPlacementId_rewardvideo_all = Settings::String("ads.placement_id");
}

TEST_F(GiftsAndAdsTest, TheBannerShowsWhileAPopSetsTopAndHidesOnNone) {
    Build("game");
    // Set after Build, then given one frame for the manager to act on the mode.
    CCommon::isFree = false;
    online::CADManager::mode = online::enumBannerMode::top;
    Frames(1);
    EXPECT_FALSE(online::CADManager::instance->banner);  // a paying player never gets one

    // A fresh scene for the free player, so the banner seen here cannot come from the first half.
    Build("game");
    CCommon::isFree = true;
    online::CADManager::mode = online::enumBannerMode::top;
    Frames(1);
    ASSERT_NE(online::CADManager::instance, nullptr);
    EXPECT_TRUE(online::CADManager::instance->BannerShowing());
    // The same mode variable also takes the banner away, again after one frame.
    online::CADManager::mode = online::enumBannerMode::none;
    Frames(1);
    EXPECT_FALSE(online::CADManager::instance->BannerShowing());
}

}  // namespace
}  // namespace gs::test
