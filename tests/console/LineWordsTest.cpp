/*
 * Checks how a console line is cut into its name, its words and the untouched rest, whose inner
 * and trailing spaces survive.
 */
#include <gtest/gtest.h>

#include "console/LineWords.h"

namespace gs {
namespace {

TEST(LineWords, SplitsNameWordsAndKeepsTheRestOfTheLine) {
    LineWords parsed = SplitLine("  set  unit[3].level   12 and more  ");
    EXPECT_EQ(parsed.name, "set");
    ASSERT_EQ(parsed.args.words.size(), 4u);
    EXPECT_EQ(parsed.args.words[0], "unit[3].level");
    EXPECT_EQ(RestAfterWords(parsed.args.rest, 1), "12 and more  ");
    // Skipping more words than the four present gives an empty rest.
    EXPECT_EQ(RestAfterWords(parsed.args.rest, 9), "");
}

TEST(LineWords, BlankLineHasNoName) {
    EXPECT_EQ(SplitLine("   ").name, "");
    EXPECT_EQ(SplitLine("").args.words.size(), 0u);
}

}  // namespace
}  // namespace gs
