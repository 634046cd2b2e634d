/*
 * Runs a table of players and times of day through PlayCheckCode and compares each answer with the
 * expected code. Each case's offset into the service day becomes a UTC time, and a callback plays
 * the part of the stored first check, noting the day it was asked about.
 */
#include <gtest/gtest.h>

#include "server/service/PlayCheck.h"

namespace gs::cloud {
namespace {

// 2027-01-15 00:00 UTC.
constexpr int64_t kMidnight = 1'799'971'200;

struct PlayCase {
    const char* what;
    bool minor;
    bool verified;
    int64_t secondsIntoDay;  // service time
    int64_t playedBefore;    // seconds since the day's first check
    int expected;
};

TEST(PlayCheckTest, AnswersTheKitsCodes) {
    // Play is open from 20:00 up to but not including 21:00, for 60 minutes, with the day shifted
    // by 480 minutes: 3599 seconds played pass, 3600 do not.
    const MinorHours hours{20, 21, 60, 480};
    const PlayCase cases[] = {
        {"adult at any hour", false, true, 3 * 3600, 0, kPlayAllowed},
        {"unverified adult", false, false, 20 * 3600, 0, kPlayUnverified},
        {"unverified minor", true, false, 20 * 3600, 0, kPlayUnverified},
        {"minor before the hours", true, true, 20 * 3600 - 1, 0, kPlayOutsideLimits},
        {"minor at the first hour", true, true, 20 * 3600, 0, kPlayAllowed},
        {"minor in the last second", true, true, 21 * 3600 - 1, 0, kPlayAllowed},
        {"minor at the end hour", true, true, 21 * 3600, 0, kPlayOutsideLimits},
        {"minor over the quota", true, true, 20 * 3600 + 1800, 3600, kPlayOutsideLimits},
        {"minor just under the quota", true, true, 20 * 3600 + 1800, 3599, kPlayAllowed},
    };
    for (const PlayCase& c : cases) {
        UserRecord user;
        user.minor = c.minor;
        user.verified = c.verified;
        // Service time is UTC+8, so its day starts 8 hours before UTC midnight.
        const int64_t now = kMidnight - 8 * 3600 + c.secondsIntoDay;
        // Stays -1 when the answer is reached without asking for the first check.
        int64_t askedDay = -1;
        const int code = PlayCheckCode(user, hours, now, [&](int64_t day) {
            askedDay = day;
            return now - c.playedBefore;
        });
        EXPECT_EQ(code, c.expected) << c.what;
        if (askedDay >= 0) {
            EXPECT_EQ(askedDay, kMidnight / 86400) << c.what;
        }
    }
}

}  // namespace
}  // namespace gs::cloud
