/*
 * Checks the functions that turn battle numbers into HUD texts and colours, and the rules for
 * offering a seal. They are called directly with plain values, so no battle screen is set up and
 * the tests share no state. Most work through a table of inputs and expected results, and print
 * the input when a row fails.
 */
#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "battle/SealRules.h"
#include "ui/battle/HudText.h"

namespace gs::test {
namespace {

// Fractions are cut, not rounded: 189.9 gives 3 minutes and 9 seconds. Negative times show as
// zero. The minutes clock never carries into hours, so 36000 seconds read 600:00, and the leading
// part may grow past two digits.
TEST(HudTextTest, ClocksShowWholeSecondsWithTwoDigitParts) {
    struct Case {
        float seconds;
        const char* hours;
        const char* minutes;
    };
    const Case cases[] = {
        {247, "00:04:07", "04:07"},    {19.5f, "00:00:19", "00:19"},
        {189.9f, "00:03:09", "03:09"}, {0, "00:00:00", "00:00"},
        {-0.4f, "00:00:00", "00:00"},  {-75, "00:00:00", "00:00"},
        {36000, "10:00:00", "600:00"}, {400000, "111:06:40", "6666:40"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HoursClockText(c.seconds), c.hours) << c.seconds;
        EXPECT_EQ(MinutesClockText(c.seconds), c.minutes) << c.seconds;
    }
    // Converting NaN to an integer is undefined in C++, so it has to be caught before the seconds
    // are split.
    EXPECT_EQ(HoursClockText(std::numeric_limits<float>::quiet_NaN()), "00:00:00");
}

// The total shown is the top floor less one, because the top itself reads as the boss floor. With
// a top of 400 the total is dropped, but floor 400 still names the boss.
TEST(HudTextTest, FloorCounterNamesTheBossFloorAndCountsTheInfinityTowerAlone) {
    EXPECT_EQ(FloorCounterText(37, 100), "37 / 99");
    EXPECT_EQ(FloorCounterText(1, 50), "1 / 49");
    EXPECT_EQ(FloorCounterText(50, 50), "Boss Floor");
    EXPECT_EQ(FloorCounterText(123, 400), "123");
    EXPECT_EQ(FloorCounterText(400, 400), "Boss Floor");
    EXPECT_EQ(SealFloorsText(40), "40 > 60");
}

// Towers 0 to 5 take the six colours in turn. Tower 6 is white outside the cycle, which starts
// again at 7, so 13 and 19 are white too.
TEST(HudTextTest, TowerNameColoursRepeatOverTheBossTowers) {
    const Color white{1, 1, 1, 1}, green{0.8f, 1, 0.8f, 1}, blue{0.8f, 0.8f, 1, 1};
    const Color yellow{1, 1, 0.8f, 1}, red{1, 0.8f, 0.8f, 1}, grey{0.5f, 0.5f, 0.5f, 1};
    const std::vector<std::pair<std::vector<int>, Color>> table = {
        {{0, 6, 7, 13, 19}, white}, {{1, 8, 14, 20}, green}, {{2, 9, 15, 21}, blue},
        {{3, 10, 16}, yellow},      {{4, 11, 17}, red},      {{5, 12, 18}, grey},
    };
    for (const auto& [towers, colour] : table) {
        for (int tower : towers) EXPECT_EQ(TowerNameColor(tower), colour) << tower;
    }
}

TEST(HudTextTest, DifficultyLooks) {
    EXPECT_EQ(LookOf(enumDifficulty::easy).textId, "uidifficult1");
    EXPECT_EQ(LookOf(enumDifficulty::normal).textId, "uidifficult2");
    EXPECT_EQ(LookOf(enumDifficulty::hard).textId, "uidifficult3");
    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(LookOf(enumDifficulty::easy).plate, (Color{0.78f, 1, 1, 1}));
    EXPECT_EQ(LookOf(enumDifficulty::normal).text, (Color{1, 1, 0.2f, 1}));
    EXPECT_EQ(LookOf(enumDifficulty::hard).plate, (Color{1, 0.78f, 0.78f, 1}));
    EXPECT_EQ(LookOf(enumDifficulty::hard).text, (Color{1, 0.2f, 0.2f, 1}));
}

TEST(SealRulesTest, SealIsOfferedAboveTheNextTwentyFloorsUnlessTheyReachTheBoss) {
    struct Case {
        int reached, sealed, top;
        bool offered;
    };
    // With 40 sealed the next twenty end at 60, so 61 must be reached. The third and fourth rows
    // differ only in the top floor, which alone turns the offer off.
    const Case cases[] = {
        {21, 0, 50, true},   {20, 0, 50, false},
        {61, 40, 100, true}, {61, 40, 61, false},  // the next twenty end at the boss floor
        {60, 40, 61, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SealOffered(c.reached, c.sealed, c.top), c.offered)
            << c.reached << " " << c.sealed << " " << c.top;
    }
    EXPECT_TRUE(SealableTower(0));
    EXPECT_TRUE(SealableTower(6));
    EXPECT_FALSE(SealableTower(7));
}

}  // namespace
}  // namespace gs::test
