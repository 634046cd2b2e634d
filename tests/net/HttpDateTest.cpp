/*
 * Runs FormattingGMT over a table of date strings and compares the outcome with a known instant or
 * a refusal. Each DateCase becomes one test: INSTANTIATE_TEST_SUITE_P feeds the table to the
 * TEST_P body, which reads its row through GetParam(). Rows that should parse compare whole
 * seconds in UTC, and rows without an expected time must give an error that quotes the input. A
 * new format or edge case needs only a new row.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/net/HttpDate.h"

namespace gs {
namespace {

using namespace std::chrono;
using testing::HasSubstr;

// 1994-11-06 08:49:37 UTC.
constexpr sys_seconds kExample = sys_days(year(1994) / November / 6) + 8h + 49min + 37s;

// The text is a plain pointer, so rows must use string literals or other storage that outlives the
// test run.
struct DateCase {
    const char* text;
    std::optional<sys_seconds> expected;  // nullopt: must be refused
};

// GoogleTest finds this through the namespace of DateCase and shows the quoted text for a failing
// row instead of the raw bytes of the struct.
void PrintTo(const DateCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class HttpDateTest : public testing::TestWithParam<DateCase> {};

TEST_P(HttpDateTest, ParsesKnownFormsAndRefusesTheRest) {
    const auto& [text, expected] = GetParam();
    const auto result = FormattingGMT(text);
    if (expected) {
        // ASSERT leaves the test here on an error, so Value() below is read only from a successful
        // result.
        ASSERT_TRUE(result.Ok()) << result.Error();
        EXPECT_EQ(result.Value(), *expected);
    } else {
        // The streamed part is evaluated only when the assertion fails, which is just when a value
        // exists to print.
        ASSERT_FALSE(result.Ok()) << "accepted as " << result.Value().time_since_epoch().count();
        EXPECT_THAT(result.Error(), HasSubstr(text));
    }
}

// Offsets are subtracted to reach UTC: 16:49:37 +08:00 and 03:49:37 -0500 both give 08:49:37.
// Fractions of a second are dropped, as in the .250 row.
INSTANTIATE_TEST_SUITE_P(
    Cases, HttpDateTest,
    testing::Values(
        // The usual Date header.
        DateCase{"Sun, 06 Nov 1994 08:49:37 GMT", kExample},
        DateCase{"Sun, 06 Nov 1994 08:49:37 gmt", kExample},
        DateCase{"sun, 06 NOV 1994 08:49:37 GMT", kExample},
        DateCase{"Thu, 29 Feb 2024 23:59:59 GMT",
                 sys_days(year(2024) / February / 29) + 23h + 59min + 59s},
        // "+0" zones, with or without a leftover "GMT".
        DateCase{"Sun, 06 Nov 1994 08:49:37 +0000", kExample},
        DateCase{"Sun, 06 Nov 1994 16:49:37 +08:00", kExample},
        DateCase{"Sun, 06 Nov 1994 16:49:37 GMT+0800", kExample},
        // General forms.
        DateCase{"Sun, 06 Nov 1994 03:49:37 -0500", kExample},
        DateCase{"Sun, 06 Nov 1994 18:49:37 +1000", kExample},
        DateCase{"Sun, 6 Nov 1994 08:49:37 UTC", kExample},
        DateCase{"Sun Nov  6 08:49:37 1994", kExample}, DateCase{"1994-11-06T08:49:37Z", kExample},
        DateCase{"1994-11-06T03:49:37.250-05:00", kExample},
        DateCase{" 1994-11-06T08:49:37Z ", kExample},
        // Refused: the exact GMT form only, RFC 850, wrong day name, impossible values.
        DateCase{"Sunday, 06-Nov-94 08:49:37 GMT", std::nullopt},
        DateCase{"Sun, 6 Nov 1994 08:49:37 GMT", std::nullopt},
        DateCase{"Sun, 06 Nov 1994 08:49:37 GMT ", std::nullopt},
        DateCase{"Sun, 06 Nov 1994 08:49:37", std::nullopt},
        DateCase{"Mon, 06 Nov 1994 08:49:37 GMT", std::nullopt},
        DateCase{"Thu, 29 Feb 2023 12:00:00 GMT", std::nullopt},
        DateCase{"Sun, 06 Nov 1994 24:00:00 GMT", std::nullopt},
        DateCase{"Sun, 06 Nov 1994 08:60:00 GMT", std::nullopt},
        DateCase{"Sun, 06 Nov 1994 08:49:60 GMT", std::nullopt},
        DateCase{"Sun, 06 Xyz 1994 08:49:37 GMT", std::nullopt},
        DateCase{"Sun, 06 Nov 1994 08:49:37 +0860", std::nullopt},
        DateCase{"Sun, 06 Nov 1994 08:49:37 +1500", std::nullopt},
        DateCase{"Sun, 06 Nov 1994 08:49:37 +0", std::nullopt},
        // Any "+0" asks for the day-name form with a zone offset.
        DateCase{"1994-11-06T10:49:37+02:00", std::nullopt},
        DateCase{"Sun, 06 Nov 0000 08:49:37 GMT", std::nullopt}, DateCase{"", std::nullopt},
        DateCase{"yesterday", std::nullopt}));

}  // namespace
}  // namespace gs
