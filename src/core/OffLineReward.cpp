/*
 * Works out gems for the time the game was away and keeps the per-day counters. Pausing or
 * quitting stores a time stamp; Start, or a resume after an SNTP check, fetches the web time, and
 * OnWebTime checks the clock before OfferReward turns the gap since that stamp into gems. A click
 * on the reward panel then pays them. Start also compares the stored login day with today, to
 * reset or reload the counters. Start and OnMessage do nothing on a component other than
 * `instance`.
 */
#include "core/OffLineReward.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "core/AdvertCreditTarget.h"
#include "core/AppMessages.h"
#include "core/CCommon.h"
#include "core/NetworkTime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/resources/Prefab.h"
#include "engine/scene/World.h"
#include "engine/util/Application.h"
#include "engine/util/Log.h"
#include "engine/util/NumberFormat.h"
#include "engine/util/Settings.h"

namespace gs {
namespace {

using namespace std::chrono;

constexpr std::string_view kLastTimeStampKey = "LastTimeStamp";
constexpr std::string_view kLastLoginKey = "LAST_LOGIN";
constexpr std::string_view kAdLimitKey = "AD_LIMIT";
constexpr std::string_view kFreeGemLimitKey = "FREE_GEM_LIMIT2";
constexpr std::string_view kOnlineRewardTimeKey = "ONLINE_REWARD_TIME";
constexpr std::string_view kOnlineRewardTimeStart = "3600";
constexpr float kGemsPerMinute = 0.35f;
// The fivefold reward must still fit an int.
constexpr int kMaxOfflineGems = std::numeric_limits<int>::max() / 5;

std::optional<int64_t> ParseInt64(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "12a" is refused rather than read as 12, and an empty
    // string fails too.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

year_month_day LocalToday() { return year_month_day(floor<days>(DeviceClock::LocalNow())); }

// "yyyyMMdd".
std::string DayText(year_month_day day) {
    return fmt::format("{:04}{:02}{:02}", static_cast<int>(day.year()),
                       static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
}

std::optional<year_month_day> ParseDayText(std::string_view text) {
    if (text.size() != 8) return std::nullopt;
    const auto number = ParseInt64(text);
    // "-1234567" is also eight characters long, so the length test alone would let a negative
    // number through.
    if (!number || *number < 0) return std::nullopt;
    const year_month_day day{year(static_cast<int>(*number / 10000)),
                             month(static_cast<unsigned>(*number / 100 % 100)),
                             std::chrono::day(static_cast<unsigned>(*number % 100))};
    // 20240301 splits into 2024, 3 and 1. 20240230 splits just as well and is refused here,
    // because that day does not exist.
    if (!day.ok()) return std::nullopt;
    return day;
}

}  // namespace

OffLineReward* OffLineReward::instance = nullptr;

int& OffLineReward::OnlineRewardFlag(int num) {
    static const std::array<int*, kOnlineGiftCount> flags = {
        &online_reward1, &online_reward2, &online_reward3, &online_reward4, &online_reward5,
    };
    if (num < 0 || num >= kOnlineGiftCount) {
        throw std::out_of_range("no online gift " + std::to_string(num) + " (they run 0-4)");
    }
    return *flags[static_cast<size_t>(num)];
}

std::string_view OffLineReward::OnlineRewardKey(int num) {
    // Must keep the order of the flags in OnlineRewardFlag: a swapped pair would store one gift's
    // state under another gift's key.
    static constexpr std::array<std::string_view, kOnlineGiftCount> keys = {
        "ONLINE_REWARD1", "ONLINE_REWARD2", "ONLINE_REWARD3", "ONLINE_REWARD4", "ONLINE_REWARD5",
    };
    OnlineRewardFlag(num);  // the same range check
    return keys[static_cast<size_t>(num)];
}

int OffLineReward::GemsForGap(int64_t gapSeconds, int statueLevel) {
    // Only whole minutes count, and each statue level adds one percent. 7200 seconds at level 10
    // give 120 * 0.35 * 1.1 = 46.2, rounded up to 47; less than a minute gives 0.
    const auto minutes = static_cast<float>(gapSeconds / 60);
    const float statueBonus = static_cast<float>(statueLevel) * 0.01f + 1.0f;
    const float gems = std::ceil(minutes * kGemsPerMinute * statueBonus);
    if (!(gems > 0)) return 0;
    // The cap is compared as a float before the cast, because casting a float beyond the int range
    // is undefined.
    return gems >= static_cast<float>(kMaxOfflineGems) ? kMaxOfflineGems : static_cast<int>(gems);
}

std::string OffLineReward::ToDataTime(int64_t seconds) {
    const int64_t t = std::max<int64_t>(seconds, 0);
    const int64_t hours = t / 3600 - t / 216000 * 60;
    return fmt::format("{}:{:02}:{:02}", hours, t / 60 % 60, t % 60);
}

int64_t OffLineReward::GetTimeStamp(milliseconds sinceEpoch) {
    // Rounds to the nearest second and halves to the even one: 1500 ms and 2500 ms both give 2.
    return round<seconds>(sinceEpoch).count();
}

int OffLineReward::CheckLastLogIn() {
    const auto stored = ParseDayText(PlayerPrefs::GetString(kLastLoginKey));
    if (!stored) return -1;
    // Counting in sys_days crosses month ends: from 20240229 to 20240301 is one day, so the result
    // is 1. Longer gaps and a stored day in the future both give -1, like a missing date.
    const auto passed = sys_days(LocalToday()) - sys_days(*stored);
    if (passed == days(0)) return 0;
    return passed == days(1) ? 1 : -1;
}

void OffLineReward::Fields(FieldVisitor& fields) {
    Component::Fields(fields);
    fields("panelsLayout", panelsLayout);
}

void OffLineReward::Awake() {
    if (instance != nullptr && instance != this) {
        GetWorld().Destroy(Owner());
        return;
    }
    instance = this;
}

void OffLineReward::AttachPanels(GameObject& panels, OffLineRewardView& view) {
    panelsObject_ = panels;
    SetView(&view);
}

void OffLineReward::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    view_ = nullptr;
    if (GameObject* panels = panelsObject_.Get()) GetWorld().Destroy(*panels);
}

void OffLineReward::Start() {
    if (instance != this) return;
    HideWrongTimePanel();
    HideRewardPanel();
    GetWebTime();
    // Compared before today's date is stored below; the other way round, each start would look
    // like the same day and nothing would be reset.
    if (CheckLastLogIn() == 0) {
        LoadDailyCounters();
    } else {
        ResetDailyCounters();
    }
    PlayerPrefs::SetString(kLastLoginKey, DayText(LocalToday()));
    // Runs after the daily branch, because a reset has just written the starting 3600 that is read
    // back here.
    LoadOnlineRewardTime();
    GetWorld().SendToAll(kOnlineGiftsChanged);
}

void OffLineReward::ResetDailyCounters() {
    ad_limit_int = 0;
    free_gem_limit = 0;
    PlayerPrefs::SetInt(kAdLimitKey, 0);
    PlayerPrefs::SetInt(kFreeGemLimitKey, 0);
    for (int num = 0; num < kOnlineGiftCount; ++num) {
        OnlineRewardFlag(num) = 0;
        PlayerPrefs::SetInt(OnlineRewardKey(num), 0);
    }
    PlayerPrefs::SetString(kOnlineRewardTimeKey, kOnlineRewardTimeStart);
}

void OffLineReward::LoadDailyCounters() {
    ad_limit_int = PlayerPrefs::GetInt(kAdLimitKey, 0);
    free_gem_limit = PlayerPrefs::GetInt(kFreeGemLimitKey, 0);
    for (int num = 0; num < kOnlineGiftCount; ++num) {
        OnlineRewardFlag(num) = PlayerPrefs::GetInt(OnlineRewardKey(num), 0);
    }
}

void OffLineReward::LoadOnlineRewardTime() {
    const std::string text = PlayerPrefs::GetString(kOnlineRewardTimeKey, kOnlineRewardTimeStart);
    const auto seconds = ParseFloat(text.empty() ? kOnlineRewardTimeStart : text);
    if (seconds && std::isfinite(*seconds)) {
        CCommon::onlineRewardTime = *seconds;
        return;
    }
    Log::Write("ONLINE_REWARD_TIME '" + text + "' is not a number: the count-down starts again");
    CCommon::onlineRewardTime = kOnlineDaySeconds;
}

void OffLineReward::GetWebTime() {
    Log::Write("开始获取服务器时间... 获取地址是: " + Settings::String("net.web_time_url"));
    webTimeRequest_ = WebTime::Fetch(HttpClient::Shared(),
                                     [this](const WebTimeReading& reading) { OnWebTime(reading); });
}

void OffLineReward::OnWebTime(const WebTimeReading& reading) {
    using Outcome = WebTimeReading::Outcome;
    switch (reading.outcome) {
        // A failed request or a missing header leaves the device clock unjudged: no panel and no
        // reward.
        case Outcome::RequestFailed:
            Log::Write("web time not read: " + reading.error);
            return;
        case Outcome::NoDateHeader:
            Log::Write("没有获取到key为DATE对应的Value值...");
            return;
        case Outcome::Unparsable:
            // A date that cannot be read counts as a wrong clock.
            Log::Write(reading.error);
            Log::Write("时间转换错误...");
            ShowWrongTimePanel();
            return;
        case Outcome::Read:
            break;
    }
    Log::Write(reading.dateHeader + " ，转换后的网络时间：" +
               DateTimeText(DeviceClock::ToLocal(UtcMillis(reading.time))));
    const int64_t networkStamp = reading.time.time_since_epoch().count();
    const int64_t deviceStamp = GetTimeStamp(DeviceClock::LocalNow().time_since_epoch());
    Log::Write("local_time：" + std::to_string(deviceStamp));
    if (std::abs(networkStamp - deviceStamp) > Settings::Int("offline.web_clock_tolerance")) {
        ShowWrongTimePanel();
        return;
    }
    OfferReward(networkStamp);
    Log::Write("网络时间转时间戳：" + std::to_string(networkStamp));
}

std::optional<int64_t> OffLineReward::SecondsSinceLastPause(int64_t networkStamp) {
    const std::string text = PlayerPrefs::GetString(kLastTimeStampKey);
    if (text.empty()) {
        Log::Write("上次时间为空");
        return std::nullopt;
    }
    const auto lastStamp = ParseInt64(text);
    int64_t gap = 0;
    // An extreme stored number could overflow the subtraction, which is undefined for signed
    // types, so it is refused like unreadable text. A stamp later than the network time passes as
    // a negative gap.
    if (!lastStamp || __builtin_sub_overflow(networkStamp, *lastStamp, &gap)) {
        Log::Write("LastTimeStamp '" + text + "' is not a time stamp: no offline reward");
        return std::nullopt;
    }
    return gap;
}

void OffLineReward::OfferReward(int64_t networkStamp) {
    const auto gap = SecondsSinceLastPause(networkStamp);
    if (!gap) return;
    gapTime = *gap;
    if (gapTime < kMinOfflineSeconds) return;
    // The text is made from the gap before it is capped, while the gems count at most
    // kMaxOfflineSeconds; after the cap, a longer absence would be displayed as the maximum.
    text_offline_time = ToDataTime(gapTime);
    gapTime = std::min(gapTime, kMaxOfflineSeconds);
    end_gem = GemsForGap(gapTime, CCommon::shenxiang1LV);
    reward_gem = std::to_string(end_gem);
    ShowRewardPanel();
    Log::Write("获得离线奖励：" + std::to_string(networkStamp));
}

void OffLineReward::check_time() {
    // Assigning over ntpRequest_ drops a query still under way, which abandons it, so a quick
    // second resume does not end in two callbacks. Being a member, the request also goes with the
    // component whose `this` the callback holds.
    ntpRequest_ = NTP::NetworkTime::GetInstance().Refresh([this] { OnNetworkTime(); });
}

void OffLineReward::OnNetworkTime() {
    const NTP::NetworkTime& ntp = NTP::NetworkTime::GetInstance();
    // A query that failed proves nothing about the device clock; the web time still checks it.
    if (ntp.lastQueryOk && ntp.initLocalTime) {
        // Both times are local, so the zone cancels out. A device at 12:05:00 against a network
        // time of 12:00:00 is 300 seconds off, and so is the reverse.
        const auto off = duration_cast<seconds>(*ntp.initLocalTime - ntp.initTime);
        if (std::abs(off.count()) > Settings::Int("offline.ntp_clock_tolerance")) {
            ShowWrongTimePanel();
            return;
        }
    }
    GetWebTime();
}

void OffLineReward::PayGems(int gems) {
    // The gift box answers kPayGems through HandleReward, which adds and saves by itself;
    // returning here keeps the gems from being added twice.
    if (GetWorld().SendToAll(kPayGems, gems)) return;
    CCommon::AddGems(gems);
    CCommon::Save();
}

void OffLineReward::OnClickNormalReward() {
    if (!rewardPanelShown) return;
    // Hidden before paying, so a second press fails the test above and pays nothing.
    HideRewardPanel();
    PayGems(end_gem);
}

void OffLineReward::OnClickFiveReward() {
    if (!rewardPanelShown) return;
    HideRewardPanel();
    // Clamped before multiplying: 429496729 * 5 = 2147483645, just inside the int range.
    PayGems(std::clamp(end_gem, 0, kMaxOfflineGems) * 5);
    AdvertCreditTarget::Add();
}

void OffLineReward::Quit() { Application::Quit(); }

void OffLineReward::StoreLastTimeStamp() {
    // Taken in UTC because OfferReward subtracts it from the network stamp, which is UTC as well;
    // a local stamp would shift the gap by the zone offset.
    const int64_t stamp = GetTimeStamp(DeviceClock::UtcNow().time_since_epoch());
    PlayerPrefs::SetString(kLastTimeStampKey, std::to_string(stamp));
}

void OffLineReward::OnPause() {
    Log::Write("pause");
    StoreLastTimeStamp();
    CCommon::Save();
}

void OffLineReward::OnResume() {
    check_time();
    Log::Write("no_pause");
}

void OffLineReward::OnApplicationQuit() { StoreLastTimeStamp(); }

bool OffLineReward::OnMessage(MessageId id, const MessageArg& arg) {
    if (instance != this) return false;
    if (id == kOnApplicationPause) {
        if (arg.Get<bool>()) {
            OnPause();
        } else {
            OnResume();
        }
        return true;
    }
    if (id == kOnApplicationQuit) {
        OnApplicationQuit();
        return true;
    }
    return false;
}

void OffLineReward::ShowRewardPanel() {
    // Set even when no view is attached, since the click handlers test this flag and not the view.
    rewardPanelShown = true;
    if (view_ != nullptr) view_->ShowRewardPanel(end_gem, text_offline_time);
}

void OffLineReward::HideRewardPanel() {
    rewardPanelShown = false;
    if (view_ != nullptr) view_->HideRewardPanel();
}

void OffLineReward::ShowWrongTimePanel() {
    wrongTimePanelShown = true;
    if (view_ != nullptr) view_->ShowWrongTimePanel();
}

void OffLineReward::HideWrongTimePanel() {
    wrongTimePanelShown = false;
    if (view_ != nullptr) view_->HideWrongTimePanel();
}

}  // namespace gs
