/*
 * Follows the reward for time away from its formula to its payout, and covers the daily reset at
 * start-up and the reading of the web time. The reward tests store a pause stamp relative to a
 * fixed device clock, hand OnWebTime a reading, and compare the component's fields with what the
 * recording panels were told. Tests that go over the network use a loopback server and must drain
 * the main-thread queue, since the answer takes effect there. Objects are started, and destroyed
 * ones cleared away, when StartComponents runs.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/AppMessages.h"
#include "core/CCommon.h"
#include "core/CdkeyReward.h"
#include "core/OffLineReward.h"
#include "core/OffLineTestWorld.h"
#include "engine/net/HttpClient.h"
#include "engine/net/MainThreadQueue.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "engine/util/Application.h"
#include "engine/util/Log.h"
#include "engine/util/Settings.h"

namespace gs::test {
namespace {

using namespace std::chrono;
using Outcome = WebTimeReading::Outcome;

// Rounding up comes last, after the statue has added one percent per level. For 600 seconds at
// level 100 that is 10 x 0.35 = 3.5, doubled to 7; rounding 3.5 up first would give 8.
TEST(OffLineRewardFormulaTest, GemsForTheTimeAway) {
    struct Case {
        int64_t gap;
        int statue;
        int gems;
    };
    const Case cases[] = {
        {300, 0, 2},       // 5 minutes: ceil(1.75)
        {359, 0, 2},       // whole minutes only
        {3599, 0, 21},     // 59 minutes: ceil(20.65)
        {43200, 0, 252},   // 12 hours: 720 minutes x 0.35
        {43200, 10, 278},  // statue 1 at level 10: ceil(252 x 1.1)
        {600, 100, 7},     // 10 minutes, doubled: ceil(3.5 x 2)
        {660, 50, 6},      // 11 minutes, half again: ceil(3.85 x 1.5)
        {43200, -500, 0},  // a nonsense statue level never gives a negative reward
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gap) + "s, statue " + std::to_string(c.statue));
        EXPECT_EQ(OffLineReward::GemsForGap(c.gap, c.statue), c.gems);
    }
    // A statue level far beyond reason still leaves room for the fivefold reward.
    EXPECT_LE(OffLineReward::GemsForGap(43200, 2'000'000'000), std::numeric_limits<int>::max() / 5);
}

// Hours wrap at 60 and are not padded: 219600 seconds are 61 hours and read 1:00:00, while 215999
// is the last value before the wrap. A negative time reads as zero.
TEST(OffLineRewardFormulaTest, TimeTextTakesHoursModuloSixty) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0:00:00"},      {59, "0:00:59"},     {300, "0:05:00"},     {3661, "1:01:01"},
        {72000, "20:00:00"}, {219600, "1:00:00"}, {215999, "59:59:59"}, {-5, "0:00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(OffLineReward::ToDataTime(seconds), text);
}

TEST(OffLineRewardFormulaTest, TimeStampRoundsToTheNearestSecond) {
    EXPECT_EQ(OffLineReward::GetTimeStamp(milliseconds(1'709'294'400'499)), 1'709'294'400);
    EXPECT_EQ(OffLineReward::GetTimeStamp(milliseconds(1'709'294'400'501)), 1'709'294'401);
}

// Records what the panels were asked to show.
class RecordingPanels : public OffLineRewardView {
  public:
    void ShowRewardPanel(int gems, const std::string& offlineTime) override {
        rewardShown = true;
        shownGems = gems;
        shownTime = offlineTime;
    }
    // Hiding clears just the flag; the gems and time of the last show stay readable.
    void HideRewardPanel() override { rewardShown = false; }
    void ShowWrongTimePanel() override { wrongTimeShown = true; }
    void HideWrongTimePanel() override { wrongTimeShown = false; }

    bool rewardShown = false;
    bool wrongTimeShown = false;
    int shownGems = 0;
    std::string shownTime;
};

// Does not register itself, so a test must install it and uninstall it again before it goes out of
// scope.
class CountingAdverts : public AdvertCreditTarget {
  public:
    void AddDollar() override { ++credits; }
    int credits = 0;
};

class OffLineRewardTest : public GiftTest {
  protected:
    void SetUp() override {
        GiftTest::SetUp();
        reward_ = &AddOffLineReward();
        reward_->SetView(&panels_);
    }

    // The key holds UTC Unix seconds as text, the same form a real pause writes, so a test can
    // choose the time away without pausing.
    void StoreLastPause(int64_t secondsAgo) {
        PlayerPrefs::SetString("LastTimeStamp", std::to_string(DeviceUnixSeconds() - secondsAgo));
    }
    // A reading of the Date header, `ahead` seconds ahead of the device clock.
    WebTimeReading ReadingAhead(int64_t ahead) const {
        WebTimeReading reading;
        reading.outcome = Outcome::Read;
        reading.dateHeader = "Fri, 01 Mar 2024 12:00:00 GMT";
        // The shift goes into time alone, cut to whole seconds like a Date header; the header text
        // above stays the same for every value of ahead.
        reading.time = floor<seconds>(DeviceUtc()) + seconds(ahead);
        return reading;
    }

    OffLineReward* reward_ = nullptr;
    RecordingPanels panels_;
};

struct AwayCase {
    const char* name;
    std::optional<int64_t> pausedAgo;  // seconds since the last pause; nullopt: no stamp
    int64_t networkAhead;              // network time minus the device's UTC time
    bool rewardShown;
    int gems;
    const char* timeText;
    // The gap that earns gems stops at 43200 seconds, while timeText shows the full time away.
    // Both, like gems, are compared only when rewardShown is true.
    int64_t gapTime;
    bool wrongTime;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the raw bytes of the struct.
void PrintTo(const AwayCase& c, std::ostream* os) { *os << c.name; }

class OffLineAwayTest : public OffLineRewardTest, public testing::WithParamInterface<AwayCase> {};

TEST_P(OffLineAwayTest, WebTimeOffersTheRewardForTheTimeAway) {
    const AwayCase& c = GetParam();
    if (c.pausedAgo) StoreLastPause(*c.pausedAgo);
    // The reading is handed over directly, so these cases need neither a server nor a drained
    // queue.
    reward_->OnWebTime(ReadingAhead(c.networkAhead));

    EXPECT_EQ(reward_->rewardPanelShown, c.rewardShown);
    EXPECT_EQ(panels_.rewardShown, c.rewardShown);
    EXPECT_EQ(reward_->wrongTimePanelShown, c.wrongTime);
    EXPECT_EQ(panels_.wrongTimeShown, c.wrongTime);
    if (c.rewardShown) {
        EXPECT_EQ(reward_->end_gem, c.gems);
        EXPECT_EQ(panels_.shownGems, c.gems);
        EXPECT_EQ(reward_->reward_gem, std::to_string(c.gems));
        EXPECT_EQ(reward_->text_offline_time, c.timeText);
        EXPECT_EQ(panels_.shownTime, c.timeText);
        EXPECT_EQ(reward_->gapTime, c.gapTime);
    }
}

// The time away is network time minus the stamp, and the clock may be off by 85400 seconds but not
// 85401. At the tolerance, 3600 + 85400 = 89000 seconds read 24:43:20, yet the gap is capped at
// 43200 and gives 252 gems. The slow clock has a stamp of this very moment and a network time 600
// seconds ahead, so 3.5 is rounded up to 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, OffLineAwayTest,
    testing::Values(AwayCase{"FirstStartEver", std::nullopt, 0, false, 0, "", 0, false},
                    AwayCase{"Away299Seconds", 299, 0, false, 0, "", 0, false},
                    AwayCase{"Away300Seconds", 300, 0, true, 2, "0:05:00", 300, false},
                    AwayCase{"Away20Hours", 72000, 0, true, 252, "20:00:00", 43200, false},
                    AwayCase{"Away61Hours", 219600, 0, true, 252, "1:00:00", 43200, false},
                    // The network time is the one that counts: a device clock 10 minutes slow
                    // still earns the 10 minutes it was away by network time.
                    AwayCase{"SlowDeviceClock", 0, 600, true, 4, "0:10:00", 600, false},
                    AwayCase{"ClockAtTheTolerance", 3600, 85400, true, 252, "24:43:20", 43200,
                             false},
                    AwayCase{"ClockFarAhead", 3600, 85401, false, 0, "", 0, true},
                    AwayCase{"ClockFarBehind", 3600, -85401, false, 0, "", 0, true}),
    [](const auto& named) { return std::string(named.param.name); });

TEST_F(OffLineRewardTest, UnusableTimeStampsOfferNothing) {
    // The two long numbers are the limits of int64_t. They do parse, but subtracting the lowest
    // from the present time would overflow, so range matters as well as form. 12x begins with a
    // valid number and must still be refused as a whole.
    for (const char* stamp : {"abc", "12x", "9223372036854775807", "-9223372036854775808", " "}) {
        SCOPED_TRACE(stamp);
        PlayerPrefs::SetString("LastTimeStamp", stamp);
        reward_->OnWebTime(ReadingAhead(0));
        EXPECT_FALSE(reward_->rewardPanelShown);
        EXPECT_FALSE(reward_->wrongTimePanelShown);
    }
    PlayerPrefs::DeleteKey("LastTimeStamp");
    reward_->OnWebTime(ReadingAhead(0));
    EXPECT_TRUE(Logged("上次时间为空"));
}

TEST_F(OffLineRewardTest, StatueOneRaisesTheReward) {
    CCommon::shenxiang1LV = 10;
    StoreLastPause(50000);
    reward_->OnWebTime(ReadingAhead(0));
    // The 50000 seconds are capped at 43200, so 252 x 1.1 = 277.2 is rounded up to 278.
    EXPECT_EQ(reward_->end_gem, 278);
}

TEST_F(OffLineRewardTest, FailedReadingsEndQuietlyButAnUnreadableDateIsAWrongClock) {
    // 5000 seconds away would earn a reward, so a panel that stays hidden below is due to the
    // reading and not to a short absence.
    StoreLastPause(5000);
    WebTimeReading failed;
    failed.outcome = Outcome::RequestFailed;
    failed.error = "connection refused";
    reward_->OnWebTime(failed);
    WebTimeReading noDate;
    noDate.outcome = Outcome::NoDateHeader;
    reward_->OnWebTime(noDate);
    EXPECT_TRUE(Logged("没有获取到key为DATE对应的Value值..."));
    EXPECT_FALSE(reward_->rewardPanelShown);
    EXPECT_FALSE(reward_->wrongTimePanelShown);

    WebTimeReading unreadable;
    unreadable.outcome = Outcome::Unparsable;
    unreadable.dateHeader = "yesterday";
    unreadable.error = "unknown date form";
    reward_->OnWebTime(unreadable);
    EXPECT_TRUE(Logged("时间转换错误..."));
    EXPECT_TRUE(panels_.wrongTimeShown);
    EXPECT_FALSE(reward_->rewardPanelShown);
}

TEST_F(OffLineRewardTest, DeviceStampIsTheLocalClock) {
    // The device stamp is taken from local time, so a zone far from UTC narrows the tolerance.
    SetLocalOffset(hours(14));
    StoreLastPause(3600);
    // The local stamp is 50400 seconds ahead of UTC and the network 35001 behind it. Together that
    // is 85401, one second beyond the tolerance, although the UTC clocks alone differ by far less.
    reward_->OnWebTime(ReadingAhead(-35001));
    EXPECT_TRUE(reward_->wrongTimePanelShown);
    EXPECT_TRUE(Logged("local_time：" + std::to_string(DeviceUnixSeconds() + 14 * 3600)));
}

TEST_F(OffLineRewardTest, NormalRewardPaysOnceThroughTheGiftBox) {
    CdkeyReward& giftBox = AddCdkeyReward();
    StartComponents();
    StoreLastPause(600);
    reward_->OnWebTime(ReadingAhead(0));
    ASSERT_TRUE(reward_->rewardPanelShown);

    reward_->OnClickNormalReward();
    // The second click must pay nothing: 600 seconds give 4 gems, and the total below stays at 4
    // rather than 8.
    reward_->OnClickNormalReward();
    EXPECT_EQ(CCommon::curGem, 4);
    EXPECT_TRUE(giftBox.reward_panel);
    EXPECT_EQ(giftBox.reward_gem, "4");
    EXPECT_FALSE(panels_.rewardShown);
    EXPECT_EQ(PlayerPrefs::GetInt("GEM_TOTAL"), 4);  // saved
}

TEST_F(OffLineRewardTest, FiveFoldRewardPaysFiveTimesAndCountsAnAdvertCredit) {
    CountingAdverts adverts;
    AdvertCreditTarget::Install(adverts);
    StoreLastPause(43200);
    reward_->OnWebTime(ReadingAhead(0));
    reward_->OnClickFiveReward();
    reward_->OnClickFiveReward();
    // The target is a local object, so it is uninstalled before the test ends and nothing is left
    // pointing at it.
    AdvertCreditTarget::Uninstall(adverts);
    // Two clicks still pay a single fivefold reward of 1260 gems and count one credit.
    EXPECT_EQ(CCommon::curGem, 252 * 5);
    EXPECT_EQ(adverts.credits, 1);
}

TEST_F(OffLineRewardTest, WrongTimePanelEndsTheApplication) {
    // The quit request is application-wide and not part of the test's world, so it is cleared
    // before the test and again after it.
    Application::ResetQuit();
    reward_->Quit();
    EXPECT_TRUE(Application::QuitRequested());
    Application::ResetQuit();
}

TEST_F(OffLineRewardTest, PauseStoresTheUtcStampAndSaves) {
    SetLocalOffset(hours(3));
    SetDeviceUtc(DeviceUtc() + milliseconds(700));
    GetWorld().SendToAll(kOnApplicationPause, true);
    // The extra 700 milliseconds round up to the next second, hence the + 1. The zone of three
    // hours leaves no trace, since the stored stamp is UTC, unlike the local one used in the clock
    // check.
    EXPECT_EQ(PlayerPrefs::GetString("LastTimeStamp"), std::to_string(DeviceUnixSeconds() + 1));
    EXPECT_TRUE(PlayerPrefs::HasKey("save04"));
    EXPECT_TRUE(Logged("pause"));
}

TEST_F(OffLineRewardTest, QuitStoresTheStampWithoutSaving) {
    GetWorld().SendToAll(MessageId("OnApplicationQuit"));
    EXPECT_EQ(PlayerPrefs::GetString("LastTimeStamp"), std::to_string(DeviceUnixSeconds()));
    // The missing save key is what sets quitting apart from pausing, which writes both the stamp
    // and the progress.
    EXPECT_FALSE(PlayerPrefs::HasKey("save04"));
}

TEST_F(OffLineRewardTest, ResumeChecksTheClockAndReadsTheWebTimeAgain) {
    StoreLastPause(1200);
    LocalHttpServer server;
    server.Routes().Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("Date", "Fri, 01 Mar 2024 12:00:00 GMT");
    });
    server.Start();
    Settings::Set("net.web_time_url", server.Url("/"));

    // The NTP port is closed: the query fails, which lets the check pass.
    GetWorld().SendToAll(kOnApplicationPause, false);
    EXPECT_TRUE(Logged("no_pause"));
    EXPECT_FALSE(reward_->wrongTimePanelShown);
    ASSERT_TRUE(DrainUntil(MainThreadQueue::Main(), [&] { return reward_->rewardPanelShown; }));
    // The served date equals the fixed device clock, so the gap is the stored 1200 seconds: 20
    // minutes x 0.35 = 7.
    EXPECT_EQ(reward_->end_gem, 7);
}

TEST_F(OffLineRewardTest, SecondCopyDestroysItself) {
    OffLineReward& second = AddOffLineReward();
    GameObject& secondObject = second.Owner();
    // The reference turns false once its object is destroyed, so the outcome can be checked
    // without touching the component that is gone.
    const ObjectRef secondRef(secondObject);
    StartComponents();
    EXPECT_EQ(OffLineReward::instance, reward_);
    EXPECT_FALSE(secondRef);
}

// ---- Daily reset at start-up ----

class OffLineDailyTest : public GiftTest {
  protected:
    // Each value differs from what a reset leaves behind (0, or 3600 for the count-down), so kept
    // and reset counters cannot be confused.
    void StoreCounters() {
        PlayerPrefs::SetInt("AD_LIMIT", 7);
        PlayerPrefs::SetInt("FREE_GEM_LIMIT2", 3);
        for (int i = 1; i <= 5; ++i) PlayerPrefs::SetInt("ONLINE_REWARD" + std::to_string(i), 1);
        PlayerPrefs::SetString("ONLINE_REWARD_TIME", "1234.5");
    }
    OffLineReward& Start() {
        OffLineReward& reward = AddOffLineReward();
        StartComponents();
        return reward;
    }
};

// The check gives 0 for today, 1 for yesterday and -1 for the rest: older days, a day in the
// future, no entry or unreadable text. Both nonzero results reset the counters. The 29th of
// February counts as yesterday because 2024 is a leap year.
TEST_F(OffLineDailyTest, LastLoginDecidesTheResetOfTheDailyCounters) {
    struct Case {
        const char* lastLogin;  // nullptr: none stored
        int checkResult;
        bool reset;
    };
    // The device's local day is 2024-03-01 (UTC noon, zone +0).
    const Case cases[] = {
        {"20240301", 0, false}, {"20240229", 1, true},  {"20240228", -1, true},
        {"20240302", -1, true}, {nullptr, -1, true},    {"2024031", -1, true},
        {"20241301", -1, true}, {"abcdefgh", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastLogin ? c.lastLogin : "none");
        StoreCounters();
        if (c.lastLogin) {
            PlayerPrefs::SetString("LAST_LOGIN", c.lastLogin);
        } else {
            PlayerPrefs::DeleteKey("LAST_LOGIN");
        }
        // This has to run before Start, which stores today's date; afterwards the result would be
        // 0 in every case.
        EXPECT_EQ(OffLineReward::CheckLastLogIn(), c.checkResult);
        OffLineReward& reward = Start();

        EXPECT_EQ(OffLineReward::ad_limit_int, c.reset ? 0 : 7);
        EXPECT_EQ(OffLineReward::free_gem_limit, c.reset ? 0 : 3);
        EXPECT_EQ(OffLineReward::online_reward5, c.reset ? 0 : 1);
        EXPECT_EQ(PlayerPrefs::GetInt("ONLINE_REWARD3"), c.reset ? 0 : 1);
        EXPECT_EQ(PlayerPrefs::GetInt("AD_LIMIT"), c.reset ? 0 : 7);
        EXPECT_FLOAT_EQ(CCommon::onlineRewardTime, c.reset ? 3600.0f : 1234.5f);
        EXPECT_EQ(PlayerPrefs::GetString("LAST_LOGIN"), "20240301");
        // The old component must be gone before the next case, or the new one would find itself a
        // second copy and destroy itself.
        GetWorld().Destroy(reward.Owner());
        StartComponents();
    }
}

TEST_F(OffLineDailyTest, LocalDateDecidesTheDay) {
    // 2024-03-01 12:00 UTC is already 2024-03-02 in a zone 13 hours east.
    SetLocalOffset(hours(13));
    PlayerPrefs::SetString("LAST_LOGIN", "20240301");
    EXPECT_EQ(OffLineReward::CheckLastLogIn(), 1);
    Start();
    // Start stores the local date too, so a later start on the same local day does not reset
    // again.
    EXPECT_EQ(PlayerPrefs::GetString("LAST_LOGIN"), "20240302");
}

TEST_F(OffLineDailyTest, UnreadableCountDownStartsTheDayAgain) {
    PlayerPrefs::SetString("LAST_LOGIN", "20240301");
    // The stored login is today, so no daily reset is involved and the 3600 comes from refusing
    // the text. nan and 1e99 look like numbers but are not a usable float time.
    for (const char* stored : {"", "abc", "nan", "1e99"}) {
        SCOPED_TRACE(stored);
        // A value other than 3600 shows that Start really sets the count-down instead of leaving
        // the one from the previous pass.
        CCommon::onlineRewardTime = 5;
        PlayerPrefs::SetString("ONLINE_REWARD_TIME", stored);
        OffLineReward& reward = Start();
        EXPECT_FLOAT_EQ(CCommon::onlineRewardTime, 3600.0f);
        GetWorld().Destroy(reward.Owner());
        StartComponents();
    }
}

TEST_F(OffLineDailyTest, StartShowsTheGiftBoxOnlineGiftsNotYetTaken) {
    PlayerPrefs::SetString("LAST_LOGIN", "20240301");
    PlayerPrefs::SetInt("ONLINE_REWARD2", 1);
    CdkeyReward& giftBox = AddCdkeyReward();
    StartComponents();
    Start();
    EXPECT_TRUE(giftBox.onlineBtnShown[0]);
    // The buttons count from 0 and the keys from 1, so ONLINE_REWARD2 hides the button at index 1.
    EXPECT_FALSE(giftBox.onlineBtnShown[1]);
    EXPECT_TRUE(giftBox.onlineBtnShown[4]);
}

// ---- The web time over a real HTTP response ----

struct WebCase {
    const char* name;
    std::optional<std::string> dateHeader;  // nullopt: the response has none
    bool rewardShown;
    bool wrongTime;
};

void PrintTo(const WebCase& c, std::ostream* os) { *os << c.name; }

class OffLineWebTest : public OffLineRewardTest, public testing::WithParamInterface<WebCase> {};

TEST_P(OffLineWebTest, GetWebTimeReadsTheDateHeaderOfALoopbackServer) {
    const WebCase& c = GetParam();
    LocalHttpServer server;
    server.Routes().Get("/time", [&](const httplib::Request&, httplib::Response& response) {
        if (c.dateHeader) response.set_header("Date", *c.dateHeader);
        response.set_content("ok", "text/plain");
    });
    server.Start();
    Settings::Set("net.web_time_url", server.Url("/time"));
    StoreLastPause(3600);
    // Old lines are dropped so that Logged, which also decides when the wait below ends, sees this
    // request alone.
    Log::Clear();

    reward_->GetWebTime();
    EXPECT_TRUE(Logged("开始获取服务器时间... 获取地址是: " + server.Url("/time")));
    // Done once a panel shows, or once the reading ended without one (its last log line).
    const bool done = DrainUntil(MainThreadQueue::Main(), [&] {
        return reward_->rewardPanelShown || reward_->wrongTimePanelShown ||
               Logged("没有获取到key为DATE对应的Value值...");
    });
    ASSERT_TRUE(done);
    EXPECT_EQ(reward_->rewardPanelShown, c.rewardShown);
    EXPECT_EQ(reward_->wrongTimePanelShown, c.wrongTime);
    if (c.rewardShown) {
        // The date is the device's own time, so the gap is the stored hour: 60 x 0.35 = 21.
        EXPECT_EQ(reward_->end_gem, 21);
    }
}

// 20:00 at +0800 is 12:00 UTC, the same moment as the usual form, so both earn the reward. A date
// in an unknown form counts as a wrong clock, while a missing one ends without a panel.
INSTANTIATE_TEST_SUITE_P(
    Cases, OffLineWebTest,
    testing::Values(WebCase{"UsualForm", "Fri, 01 Mar 2024 12:00:00 GMT", true, false},
                    WebCase{"OffsetForm", "Fri, 01 Mar 2024 20:00:00 +0800", true, false},
                    WebCase{"UnknownForm", "01/03/2024 12:00", false, true},
                    WebCase{"Missing", std::nullopt, false, false}),
    [](const auto& named) { return std::string(named.param.name); });

TEST_F(OffLineRewardTest, DestroyedBeforeTheAnswerIsNeverCalledBack) {
    LocalHttpServer server;
    server.Routes().Get("/", [&](const httplib::Request&, httplib::Response& response) {
        // Holds the answer back until Release, so the component is certain to be destroyed while
        // its request is still open.
        server.WaitForRelease();
        response.set_header("Date", "Fri, 01 Mar 2024 12:00:00 GMT");
    });
    server.Start();
    Settings::Set("net.web_time_url", server.Url("/"));
    StoreLastPause(3600);
    reward_->GetWebTime();
    GetWorld().Destroy(reward_->Owner());
    StartComponents();
    server.Release();
    // 1709294400 is the fixed device time, logged when a reading is handled. The wait is expected
    // to run its full 500 milliseconds without that line, which shows that the late answer reached
    // no one.
    EXPECT_FALSE(DrainUntil(
        MainThreadQueue::Main(), [] { return Logged("local_time：1709294400"); }, 500ms));
}

}  // namespace
}  // namespace gs::test
