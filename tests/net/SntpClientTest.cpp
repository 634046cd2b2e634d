/*
 * Tests SntpClient against replies built byte by byte and sent by a UdpResponder on loopback.
 * Reply makes the packet, Query asks the responder's port, and the test compares the time or error
 * text and, in the table tests, the request received. Separate tests cover the request bytes,
 * time-outs, a closed port, IPv6 and a query configured through Settings. No outside time server
 * is needed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <optional>
#include <vector>

#include "NetTestSupport.h"
#include "engine/net/SntpClient.h"
#include "engine/util/Settings.h"

namespace gs {
namespace {

using namespace std::chrono;
using testing::ElementsAreArray;
using testing::HasSubstr;

// 2024-01-01 00:00:00 UTC in NTP seconds (since 1900).
constexpr uint32_t kNtp2024 = 3'913'056'000U;
// The same instant as kNtp2024: 3,913,056,000 less the 2,208,988,800 seconds from 1900 to 1970
// gives Unix time 1,704,067,200.
const UnixMillis kUnix2024 = UnixMillis(sys_days(year(2024) / January / 1));

void PutBigEndian32(std::vector<std::byte>& packet, size_t at, uint32_t value) {
    // The highest byte goes first, as NTP requires: kNtp2024 is 0xE93C7F00 and is stored as E9 3C
    // 7F 00.
    for (size_t i = 0; i < 4; ++i) packet[at + i] = std::byte((value >> (24 - 8 * i)) & 0xFFU);
}

// A server reply: LI 0, version 3, the given mode, stratum 2, and the transmit time stamp.
std::vector<std::byte> Reply(uint32_t seconds, uint32_t fraction, uint8_t mode = 4,
                             size_t size = 48) {
    std::vector<std::byte> packet(48);
    // The mode fills the low three bits beside version 3, so mode 4 gives 0x1C.
    packet[0] = std::byte(0x18 | mode);
    packet[1] = std::byte{2};
    PutBigEndian32(packet, 40, seconds);
    PutBigEndian32(packet, 44, fraction);
    // Resizing last lets a case cut off the final byte with 47 or append zeros with 68, while the
    // time stamp is written within bounds.
    packet.resize(size);
    return packet;
}

struct ReplyCase {
    const char* name;
    std::vector<std::byte> reply;
    std::optional<UnixMillis> expected;  // nullopt: a failure
    const char* errorPart;
};

// Prints the case name in failure messages rather than the raw bytes of the struct.
void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.name; }

class SntpReplyTest : public testing::TestWithParam<ReplyCase> {};

TEST_P(SntpReplyTest, QueryOverLoopbackReadsTheTransmitTime) {
    const auto& param = GetParam();
    test::UdpResponder responder("127.0.0.1", param.reply);
    const auto result = SntpClient::Query("127.0.0.1", responder.Port(), 2s);
    const auto request = SntpClient::BuildRequest();
    // Request() waits for the responder thread, so the datagram is complete before it is compared.
    EXPECT_THAT(responder.Request(), ElementsAreArray(request));
    if (param.expected) {
        ASSERT_TRUE(result.Ok()) << result.Error();
        EXPECT_EQ(result.Value(), *param.expected);
    } else {
        ASSERT_FALSE(result.Ok());
        EXPECT_THAT(result.Error(), HasSubstr(param.errorPart));
    }
}

// The fraction counts in units of 1/2^32 s: 0x80000000 is 500 ms, and 0xFFFFFFFF is just under
// 1000 ms and is cut to 999. NextEra adds 16 s to 06:28:16 and gets 06:28:32. The Empty case sends
// a real datagram of 0 bytes, so it fails on length, not on time.
INSTANTIATE_TEST_SUITE_P(
    Cases, SntpReplyTest,
    testing::Values(
        ReplyCase{"Good", Reply(kNtp2024, 0x8000'0000U), kUnix2024 + 500ms, ""},
        ReplyCase{"FractionRoundsDown", Reply(kNtp2024, 0xFFFF'FFFFU), kUnix2024 + 999ms, ""},
        ReplyCase{"LongerReplyReadsTheFirst48Bytes", Reply(kNtp2024, 0, 4, 68), kUnix2024, ""},
        // Seconds with the top bit clear count from 2036-02-07 06:28:16 UTC.
        ReplyCase{"NextEra", Reply(16, 0),
                  UnixMillis(sys_days(year(2036) / February / 7) + 6h + 28min + 32s), ""},
        ReplyCase{"Short", Reply(kNtp2024, 0, 4, 47), std::nullopt, "47 bytes"},
        ReplyCase{"Empty", {}, std::nullopt, "0 bytes"},
        ReplyCase{"ClientMode", Reply(kNtp2024, 0, 3), std::nullopt, "mode 3"},
        ReplyCase{"BroadcastMode", Reply(kNtp2024, 0, 5), std::nullopt, "mode 5"},
        ReplyCase{"ZeroTransmitTime", Reply(0, 0), std::nullopt, "transmit time"}),
    [](const auto& named) { return std::string(named.param.name); });

TEST(SntpClientTest, RequestIsAllZeroButLeapVersionAndClientMode) {
    const auto request = SntpClient::BuildRequest();
    ASSERT_EQ(request.size(), 48U);
    // 0x1B is 00 011 011 in binary: leap 0, version 3, mode 3 for a client.
    EXPECT_EQ(request[0], std::byte{0x1B});
    for (size_t i = 1; i < request.size(); ++i) EXPECT_EQ(request[i], std::byte{0}) << i;
}

TEST(SntpClientTest, SilentServerTimesOut) {
    test::UdpResponder silent("127.0.0.1", std::nullopt);
    const auto start = steady_clock::now();
    const auto result = SntpClient::Query("127.0.0.1", silent.Port(), 300ms);
    const auto waited = steady_clock::now() - start;
    ASSERT_FALSE(result.Ok());
    EXPECT_THAT(result.Error(), HasSubstr("no reply within 300 ms"));
    // The lower bound shows that the full time-out was waited; the upper one is loose to allow for
    // a slow machine.
    EXPECT_GE(waited, 300ms);
    EXPECT_LT(waited, 3s);
}

TEST(SntpClientTest, ClosedPortFailsWithoutWaitingForTheTimeOut) {
    const auto start = steady_clock::now();
    const auto result = SntpClient::Query("127.0.0.1", test::UnusedPort(SOCK_DGRAM), 5s);
    EXPECT_FALSE(result.Ok());
    // The limit lies below the 5 s time-out, so passing shows that the failure came from something
    // other than waiting it out.
    EXPECT_LT(steady_clock::now() - start, 3s);
}

TEST(SntpClientTest, WorksOverIpv6Loopback) {
    if (!test::HasIpv6Loopback()) GTEST_SKIP() << "no IPv6 loopback here";
    test::UdpResponder responder("::1", Reply(kNtp2024, 0));
    const auto result = SntpClient::Query("::1", responder.Port(), 2s);
    ASSERT_TRUE(result.Ok()) << result.Error();
    EXPECT_EQ(result.Value(), kUnix2024);
}

TEST(SntpClientTest, QueryWithSettingsUsesHostPortAndTimeOut) {
    test::LoadNetSettings();
    test::UdpResponder responder("127.0.0.1", Reply(kNtp2024, 0));
    const std::string host = Settings::String("net.ntp_host");
    const std::string port = std::to_string(Settings::Int("net.ntp_port"));
    Settings::Set("net.ntp_host", "127.0.0.1");
    Settings::Set("net.ntp_port", std::to_string(responder.Port()));
    const auto result = SntpClient::Query();
    // Settings are shared by the whole program, so the old values go back before an ASSERT can
    // leave the test.
    Settings::Set("net.ntp_host", host);
    Settings::Set("net.ntp_port", port);
    ASSERT_TRUE(result.Ok()) << result.Error();
    EXPECT_EQ(result.Value(), kUnix2024);
}

}  // namespace
}  // namespace gs
