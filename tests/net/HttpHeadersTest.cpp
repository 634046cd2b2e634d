/*
 * Feeds raw header lines to HttpHeaders in the order a transfer would deliver them, then checks
 * what Find and All report. FromLines builds the object for both tests, so line order and line
 * endings are part of the input.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/net/HttpHeaders.h"

namespace gs {
namespace {

using testing::Optional;

HttpHeaders FromLines(std::initializer_list<std::string_view> lines) {
    HttpHeaders headers;
    for (const auto line : lines) headers.AddRawLine(line);
    return headers;
}

TEST(HttpHeadersTest, FindsFieldsWithoutRegardToCaseAndTrimsValues) {
    const auto headers =
        FromLines({"HTTP/1.1 200 OK\r\n", "Date:  Sun, 06 Nov 1994 08:49:37 GMT \r\n",
                   "X-Two: a\r\n", "x-two: b\r\n", "\r\n"});
    EXPECT_THAT(headers.Find("DATE"), Optional(std::string("Sun, 06 Nov 1994 08:49:37 GMT")));
    EXPECT_THAT(headers.Find("date"), Optional(std::string("Sun, 06 Nov 1994 08:49:37 GMT")));
    EXPECT_THAT(headers.Find("X-TWO"), Optional(std::string("a")));
    // A mere prefix of a field name must not match.
    EXPECT_EQ(headers.Find("Dat"), std::nullopt);
    // Repeated names are kept as separate fields, so Date and both X-Two lines make 3; the status
    // line and the blank line add none.
    EXPECT_EQ(headers.All().size(), 3U);
}

TEST(HttpHeadersTest, KeepsOnlyTheLastResponseAndJoinsFoldedLines) {
    const auto headers =
        FromLines({"HTTP/1.1 302 Found\r\n", "Location: /there\r\n", "\r\n", "HTTP/1.1 200 OK\r\n",
                   "X-Long: first\r\n", "\t second\r\n", "\r\n"});
    // The second status line starts a new response and drops the fields of the redirect.
    EXPECT_EQ(headers.Find("Location"), std::nullopt);
    EXPECT_THAT(headers.Find("x-long"), Optional(std::string("first second")));
}

}  // namespace
}  // namespace gs
