#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/NetworkTime.h"
#include "core/OffLineReward.h"
#include "core/OffLineTestWorld.h"
#include "engine/net/HttpHandle.h"
#include "engine/net/MainThreadQueue.h"
#include "engine/util/Log.h"
#include "engine/util/Settings.h"

namespace gs::test {
namespace {

using namespace std::chrono;

// Seconds from 1900-01-01 (the NTP epoch) to 1970-01-01.
constexpr int64_t kNtpToUnixSeconds = 2'208'988'800;

// A server reply (mode 4) whose transmit time is `time`, cut to `size` bytes.
std::vector<std::byte> ReplyAt(UtcMillis time, size_t size = 48) {
    std::vector<std::byte> packet(48);
    packet[0] = std::byte{0x1C};
    const auto millis = time.time_since_epoch().count();
    const auto seconds = static_cast<uint32_t>(millis / 1000 + kNtpToUnixSeconds);
    // Fraction of a second in 2^-32 units, rounded up so it reads back as the same milliseconds.
    const auto fraction = static_cast<uint32_t>(((millis % 1000) << 32) / 1000 + 1);
    for (size_t i = 0; i < 4; ++i) {
        packet[40 + i] = std::byte((seconds >> (24 - 8 * i)) & 0xFFU);
        packet[44 + i] = std::byte((fraction >> (24 - 8 * i)) & 0xFFU);
    }
    packet.resize(size);
    return packet;
}

class NetworkTimeTest : public GiftTest {
  protected:
    void SetUp() override {
        GiftTest::SetUp();
        SetLocalOffset(hours(8));
    }
    // Serves one reply (or none) on a loopback port that the NTP settings then name.
    void Serve(std::optional<std::vector<std::byte>> reply) {
        responder_.emplace("127.0.0.1", std::move(reply));
        Settings::Set("net.ntp_port", std::to_string(responder_->Port()));
    }
    // The resume check, with its reply drained as the main loop would (the continuation logs
    // the query's outcome first).
    static void CheckTime(OffLineReward& reward) {
        Log::Clear();
        reward.check_time();
        ASSERT_TRUE(DrainUntil(MainThreadQueue::Main(), NtpAnswered));
    }
    static bool NtpAnswered() {
        const std::vector<std::string> lines = Log::All();
        return std::any_of(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.starts_with("NTP "); });
    }
    LocalMillis DeviceLocal() const {
        return LocalMillis(DeviceUtc().time_since_epoch() + hours(8));
    }

    NTP::NetworkTime& ntp_ = NTP::NetworkTime::GetInstance();
    std::optional<UdpResponder> responder_;
};

TEST_F(NetworkTimeTest, ReplyGivesTheNetworkTimeInLocalTime) {
    const UtcMillis network = DeviceUtc() + seconds(42) + milliseconds(250);
    Serve(ReplyAt(network));
    const LocalMillis time = ntp_.InitTime();
    EXPECT_EQ(time, LocalMillis(network.time_since_epoch() + hours(8)));
    EXPECT_EQ(ntp_.initTime, time);
    ASSERT_TRUE(ntp_.initLocalTime.has_value());
    EXPECT_EQ(*ntp_.initLocalTime, DeviceLocal());
    EXPECT_TRUE(ntp_.lastQueryOk);
    EXPECT_FALSE(NTP::NetworkTime::InsteadLocalTime.has_value());
}

TEST_F(NetworkTimeTest, FailedQueryFallsBackToTheDeviceClock) {
    struct Case {
        const char* name;
        std::optional<std::vector<std::byte>> reply;  // nullopt: the server stays silent
    };
    const Case cases[] = {
        {"ShortReply", ReplyAt(kDeviceUtcNow + hours(5), 47)},
        {"TimeOut", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Serve(c.reply);
        const auto started = steady_clock::now();
        const LocalMillis time = ntp_.InitTime();
        EXPECT_LT(steady_clock::now() - started, 3s);  // the time-out setting is 300 ms
        EXPECT_EQ(time, DeviceLocal());
        EXPECT_EQ(ntp_.initTime, DeviceLocal());
        EXPECT_FALSE(ntp_.lastQueryOk);
        EXPECT_EQ(NTP::NetworkTime::InsteadLocalTime, DeviceUtc());
    }
}

TEST_F(NetworkTimeTest, ResumeCheckFailsOnlyForAClockFarFromNtpTime) {
    struct Case {
        const char* name;
        std::optional<seconds> networkAhead;  // nullopt: the query fails
        bool passes;
    };
    const Case cases[] = {
        {"InTime", seconds(0), true},
        {"AtTheTolerance", seconds(300), true},
        {"FarAhead", seconds(301), false},
        {"FarBehind", seconds(-301), false},
        // A failed query proves nothing, so it lets the check pass (the web time still checks).
        {"NoServer", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OffLineReward& reward = AddOffLineReward();
        if (c.networkAhead) {
            Serve(ReplyAt(DeviceUtc() + *c.networkAhead));
        } else {
            Serve(std::nullopt);
        }
        CheckTime(reward);
        EXPECT_EQ(reward.wrongTimePanelShown, !c.passes);
        EXPECT_EQ(
            Logged("开始获取服务器时间... 获取地址是: " + Settings::String("net.web_time_url")),
            c.passes);
        GetWorld().Destroy(reward.Owner());
        StartComponents();
        Log::Clear();
    }
}

TEST_F(NetworkTimeTest, FailedQueryAfterAGoodOneStillPasses) {
    OffLineReward& reward = AddOffLineReward();
    Serve(ReplyAt(DeviceUtc()));
    CheckTime(reward);
    ASSERT_FALSE(reward.wrongTimePanelShown);
    // Later the device clock runs an hour ahead and NTP cannot be reached: the stale time of the
    // last good query is not held against it.
    SetDeviceUtc(DeviceUtc() + hours(1));
    Serve(std::nullopt);
    CheckTime(reward);
    EXPECT_FALSE(reward.wrongTimePanelShown);
}

// A silent server holds up neither the check nor the frames after it: the query waits on its own
// thread, and the game keeps draining and running while it does.
TEST_F(NetworkTimeTest, SilentServerDoesNotBlockTheMainThread) {
    Settings::Set("net.ntp_timeout_ms", "2000");
    OffLineReward& reward = AddOffLineReward();
    Serve(std::nullopt);
    const auto started = steady_clock::now();
    reward.check_time();
    MainThreadQueue::Main().Drain();
    EXPECT_LT(steady_clock::now() - started, 500ms);
    EXPECT_FALSE(
        Logged("开始获取服务器时间... 获取地址是: " + Settings::String("net.web_time_url")));
    // The time-out arrives later through the queue, and the check then passes on to the web time.
    ASSERT_TRUE(DrainUntil(MainThreadQueue::Main(), [&] {
        return Logged("开始获取服务器时间... 获取地址是: " + Settings::String("net.web_time_url"));
    }));
    EXPECT_GE(steady_clock::now() - started, 1900ms);
    EXPECT_FALSE(reward.wrongTimePanelShown);
}

// A screen that goes away while its query waits is never called back, and does not wait out the
// server's time-out either.
TEST_F(NetworkTimeTest, DroppedCheckIsAbandonedAtOnce) {
    Settings::Set("net.ntp_timeout_ms", "5000");
    Serve(std::nullopt);
    OffLineReward& reward = AddOffLineReward();
    StartComponents();
    Log::Clear();
    const auto started = steady_clock::now();
    reward.check_time();
    GetWorld().Destroy(reward.Owner());
    StartComponents();
    EXPECT_LT(steady_clock::now() - started, 1s);
    std::this_thread::sleep_for(100ms);
    MainThreadQueue::Main().Drain();
    EXPECT_FALSE(NtpAnswered());
}

}  // namespace
}  // namespace gs::test
