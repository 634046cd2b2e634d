#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <mutex>
#include <optional>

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

void PrintTo(const WebTimeCase& c, std::ostream* os) { *os << c.name; }

class WebTimeTest : public testing::TestWithParam<WebTimeCase> {
protected:
    static void SetUpTestSuite() { test::LoadNetSettings(); }
    void SetUp() override {
        server_.Routes().Get("/", [this](const httplib::Request&, httplib::Response& response) {
            if (dateHeader_) response.set_header("date", *dateHeader_);
            response.set_content("ok", "text/plain");
        });
        server_.Start();
    }
    void TearDown() override { Settings::Set("net.web_time_url", defaultUrl_); }

    WebTimeReading Fetch() {
        std::optional<WebTimeReading> reading;
        auto handle = WebTime::Fetch(client_, [&](const WebTimeReading& r) { reading = r; });
        EXPECT_TRUE(test::DrainUntil(queue_, [&] { return reading.has_value(); }));
        return reading.value_or(WebTimeReading{});
    }

    const std::string defaultUrl_ = Settings::String("net.web_time_url");
    std::optional<std::string> dateHeader_;  // what the server sends; nullopt: no Date field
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

TEST_F(WebTimeTest, UnreachableServerIsARequestFailure) {
    Settings::Set("net.web_time_url",
                  "http://127.0.0.1:" + std::to_string(test::UnusedPort(SOCK_STREAM)) + "/");
    const WebTimeReading reading = Fetch();
    EXPECT_EQ(reading.outcome, Outcome::RequestFailed);
    EXPECT_FALSE(reading.error.empty());
}

}  // namespace
}  // namespace gs
