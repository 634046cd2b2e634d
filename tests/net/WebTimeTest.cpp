/*
 * Runs WebTime::Fetch against a local HTTP server and checks the reading it hands back for good,
 * missing, malformed and unreachable sources. A test first points the net.web_time_url setting at
 * a server path, then calls the fixture's Fetch, which drains queue_ until the callback has stored
 * a reading. The server's handlers take the header to send from dateHeader_ and count streamed
 * bytes in bodyBytesSent_, so both are shared with the server's threads.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <string>

#include "NetTestSupport.h"
#include "engine/net/WebTime.h"
#include "engine/util/Settings.h"

namespace gs {
namespace {

using namespace std::chrono;
using Outcome = WebTimeReading::Outcome;

struct WebTimeCase {
    const char* name;
    std::optional<std::string> dateHeader;
    Outcome expected;
};

// GoogleTest finds this overload by argument-dependent lookup; without it a failing case would be
// printed as raw bytes.
void PrintTo(const WebTimeCase& c, std::ostream* os) { *os << c.name; }

class WebTimeTest : public testing::TestWithParam<WebTimeCase> {
  protected:
    static void SetUpTestSuite() { test::LoadNetSettings(); }
    void SetUp() override {
        server_.Routes().Get("/", [this](const httplib::Request&, httplib::Response& response) {
            // Header names are case-insensitive in HTTP, so this lower-case name and the "Date" of
            // /endless must both be found.
            if (dateHeader_) response.set_header("date", *dateHeader_);
            response.set_content("ok", "text/plain");
        });
        // A hostile server: a good Date header, then a body that never ends.
        server_.Routes().Get(
            "/endless", [this](const httplib::Request&, httplib::Response& response) {
                response.set_header("Date", "Wed, 23 Dec 2026 09:30:05 GMT");
                response.set_chunked_content_provider(
                    "application/octet-stream", [this](size_t, httplib::DataSink& sink) {
                        static const std::string chunk(64 * 1024, 'x');
                        // Counted before the write, so a chunk that fails on a closed connection
                        // is included. The result of the write is returned to the server, and
                        // false ends the stream.
                        bodyBytesSent_ += chunk.size();
                        return sink.write(chunk.data(), chunk.size());
                    });
            });
        server_.Start();
    }
    void TearDown() override { Settings::Set("net.web_time_url", defaultUrl_); }

    WebTimeReading Fetch() {
        std::optional<WebTimeReading> reading;
        // The handle stays in scope until the wait is over. If the wait fails, a default reading
        // is returned and the caller's checks still run.
        auto handle = WebTime::Fetch(client_, [&](const WebTimeReading& r) { reading = r; });
        EXPECT_TRUE(test::DrainUntil(queue_, [&] { return reading.has_value(); }));
        return reading.value_or(WebTimeReading{});
    }

    // Read while the fixture is constructed, after SetUpTestSuite has loaded the settings and
    // before a test body replaces the address.
    const std::string defaultUrl_ = Settings::String("net.web_time_url");
    std::optional<std::string> dateHeader_;  // what the server sends; nullopt: no Date field
    std::atomic<size_t> bodyBytesSent_{0};
    test::LocalHttpServer server_;
    MainThreadQueue queue_;
    HttpClient client_{queue_};
};

TEST_P(WebTimeTest, ReadsTheDateHeaderOfTheResponse) {
    const auto& param = GetParam();
    dateHeader_ = param.dateHeader;
    Settings::Set("net.web_time_url", server_.Url("/"));

    const WebTimeReading reading = Fetch();
    EXPECT_EQ(reading.outcome, param.expected) << reading.error;
    EXPECT_EQ(reading.dateHeader, param.dateHeader.value_or(""));
    if (param.expected == Outcome::Read) {
        // Both readable cases give this instant: 17:30:05 at +0800 is 09:30:05 UTC.
        EXPECT_EQ(reading.time, sys_days(year(2026) / December / 23) + 9h + 30min + 5s);
        EXPECT_TRUE(reading.error.empty());
    } else {
        EXPECT_FALSE(reading.error.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebTimeTest,
    testing::Values(WebTimeCase{"Gmt", "Wed, 23 Dec 2026 09:30:05 GMT", Outcome::Read},
                    WebTimeCase{"Offset", "Wed, 23 Dec 2026 17:30:05 +0800", Outcome::Read},
                    WebTimeCase{"Missing", std::nullopt, Outcome::NoDateHeader},
                    WebTimeCase{"Garbage", "not a date", Outcome::Unparsable}),
    [](const auto& named) { return std::string(named.param.name); });

// Not a TEST_P, so GetParam has no value here and must not be called.
TEST_F(WebTimeTest, EndlessBodyIsNotReadPastTheHeaders) {
    Settings::Set("net.web_time_url", server_.Url("/endless"));
    const auto started = steady_clock::now();
    const WebTimeReading reading = Fetch();
    EXPECT_EQ(reading.outcome, Outcome::Read) << reading.error;
    EXPECT_EQ(reading.time, sys_days(year(2026) / December / 23) + 9h + 30min + 5s);
    EXPECT_LT(steady_clock::now() - started, 5s);
    // The server gets to write at most what the socket buffers hold before the client hangs up.
    EXPECT_LT(bodyBytesSent_.load(), size_t{64} << 20);
}

TEST_F(WebTimeTest, UnreachableServerIsARequestFailure) {
    // No HTTP answer arrives at all, which must be told apart from an answer without a Date field.
    Settings::Set("net.web_time_url",
                  "http://127.0.0.1:" + std::to_string(test::UnusedPort(SOCK_STREAM)) + "/");
    const WebTimeReading reading = Fetch();
    EXPECT_EQ(reading.outcome, Outcome::RequestFailed);
    EXPECT_FALSE(reading.error.empty());
}

}  // namespace
}  // namespace gs
