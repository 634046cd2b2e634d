/*
 * Covers the ten greater artifacts: their level-dependent texts, the lookup by number or name,
 * raising a level, and the panel that lists them. Levels live in static CCommon fields that
 * BetterArtifacts::Level exposes by reference, so a write through either side is seen by the
 * other. Raise also refreshes the unit figures and writes the preference, while the panel takes
 * the levels into its rows only when Init opens it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BetterArtifacts.h"
#include "core/BetterPanel.h"
#include "core/CCommon.h"
#include "core/EconomyTestSupport.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Log.h"

namespace gs::test {
namespace {

using BetterArtifactsTest = EconomyTest;

TEST_F(BetterArtifactsTest, DescriptionsFollowTheLevel) {
    struct Case {
        int number;
        int level;
        const char* description;
    };
    // The numbers grow in a straight line: artifact 1 gives 1 + level percent, so 21 at level 20;
    // artifact 2 gives 1 + level / 10, so 1.7 at level 7 and a bare 2 at level 10; artifact 8
    // gives 15 + 10 x level, so 365 at level 35. That last level is above the limit of Raise, yet
    // the text is not capped.
    const Case cases[] = {
        {1, 1, "Soldiers dodge enemy attacks with a 2% chance"},
        {1, 20, "Soldiers dodge enemy attacks with a 21% chance"},
        {2, 1, "When the hero attacks, a 1.1% chance to unleash Cindy's Thunderstorm"},
        {2, 7, "When the hero attacks, a 1.7% chance to unleash Cindy's Thunderstorm"},
        {2, 10, "When the hero attacks, a 2% chance to unleash Cindy's Thunderstorm"},
        {3, 1, "Soldier move speed +22%"},
        {4, 2, "Soldier critical damage +26%"},
        {5, 3, "Soldier spawn interval −13%"},
        {6, 4, "All soldiers gain 5% life steal"},
        {7, 5, "Experience of heroes not in play +15%"},
        {8, 1, "Hero and soldier attack +25%"},
        {8, 35, "Hero and soldier attack +365%"},
        {9, 6, "Soldier armour permanently +11%"},
        {10, 20, "Soldier life permanently +25%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        BetterArtifacts::Level(c.number) = c.level;
        EXPECT_EQ(BetterArtifacts::Description(c.number), c.description);
    }
}

TEST_F(BetterArtifactsTest, LevelsNamesAndNumbersMatchTheProgressFields) {
    BetterArtifacts::Level(1) = 3;
    BetterArtifacts::Level(10) = 9;
    EXPECT_EQ(CCommon::betterArtifact1LV, 3);
    EXPECT_EQ(CCommon::betterArtifact10LV, 9);
    // Names serve as lookup keys and must stay unique, or the way back would land on another
    // number.
    for (int number = 1; number <= BetterArtifacts::kCount; ++number) {
        EXPECT_EQ(BetterArtifacts::NumberByName(BetterArtifacts::Name(number)), number);
    }
    EXPECT_EQ(BetterArtifacts::Name(8), "荣誉徽章");
    EXPECT_EQ(BetterArtifacts::NumberByName("金项链"), 4);
    EXPECT_EQ(BetterArtifacts::NumberByName("no such"), std::nullopt);
    // Numbers start at 1 and end at 10; outside that Level throws, whereas an unknown name just
    // gives nullopt.
    EXPECT_THROW(BetterArtifacts::Level(0), std::out_of_range);
    EXPECT_THROW(BetterArtifacts::Level(11), std::out_of_range);
}

TEST_F(BetterArtifactsTest, RaiseStopsAtTwentyAndAppliesAndSavesEachLevel) {
    const Decimal plainPower = CCommon::unit[0].power;  // 10 x 1.15
    EXPECT_TRUE(BetterArtifacts::Raise(8));
    EXPECT_EQ(CCommon::betterArtifact8LV, 1);
    EXPECT_EQ(CCommon::unit[0].power, Decimal::Parse("12.5"));  // 10 x 1.25
    EXPECT_NE(CCommon::unit[0].power, plainPower);
    EXPECT_EQ(PlayerPrefs::GetInt("BETTER_8", -1), 1);

    // One below the limit, so the next raise is the last one allowed.
    CCommon::betterArtifact3LV = 19;
    EXPECT_TRUE(BetterArtifacts::Raise(3));
    EXPECT_EQ(CCommon::betterArtifact3LV, 20);
    // Emptied so that the missing key below proves a refused raise saves nothing.
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(BetterArtifacts::Raise(3));
    EXPECT_EQ(CCommon::betterArtifact3LV, 20);
    EXPECT_FALSE(PlayerPrefs::HasKey("BETTER_3"));
}

// Icon i carries the number i + 1, matching the artifact numbers; how many icons there are is up
// to the panel and does not depend on rows.
BetterPanel PanelWithRows(size_t rows) {
    BetterPanel panel;
    panel.betterPres.resize(rows);
    for (BetterPre& row : panel.betterPres) row.noSprite = "better_none";
    for (size_t i = 0; i < panel.betterPresSp.size(); ++i) {
        panel.betterPresSp[i] = "better_" + std::to_string(i + 1);
    }
    return panel;
}

TEST_F(BetterArtifactsTest, PanelWithNothingOwnedShowsQuestionMarks) {
    BetterPanel panel = PanelWithRows(10);
    panel.Init();
    EXPECT_TRUE(panel.shown);
    EXPECT_EQ(panel.progressText, "0/10");
    for (const BetterPre& row : panel.betterPres) {
        EXPECT_TRUE(row.shown);
        EXPECT_EQ(row.textLv, "lv.0");
        EXPECT_EQ(row.textName, "?");
        EXPECT_EQ(row.textDes, "?");
        EXPECT_EQ(row.icon, "better_none");
    }
}

TEST_F(BetterArtifactsTest, PanelShowsOwnedArtifactsWithTheirOwnIcons) {
    CCommon::betterArtifact2LV = 5;
    CCommon::betterArtifact9LV = 20;
    BetterPanel panel = PanelWithRows(10);
    panel.Init();
    // Counts owned artifacts, not levels: 5 and 20 still make 2. Artifact n sits in row n - 1.
    EXPECT_EQ(panel.progressText, "2/10");
    const BetterPre& ring = panel.betterPres[1];
    EXPECT_EQ(ring.textLv, "lv.5");
    EXPECT_EQ(ring.textName, "Ring of Transcendent Lightning");
    EXPECT_EQ(ring.textDes, "When the hero attacks, a 1.5% chance to unleash Cindy's Thunderstorm");
    EXPECT_EQ(ring.icon, "better_2");
    const BetterPre& shield = panel.betterPres[8];
    EXPECT_EQ(shield.textName, "Shield of Honour");
    EXPECT_EQ(shield.textDes, "Soldier armour permanently +25%");
    EXPECT_EQ(shield.icon, "better_9");
    EXPECT_EQ(panel.betterPres[0].textName, "?");

    // Shown already: a second Init leaves the rows as they are.
    CCommon::betterArtifact1LV = 1;
    panel.Init();
    EXPECT_EQ(panel.betterPres[0].textName, "?");
    // Close makes the next Init fill the rows again, which brings in the level set above.
    panel.Close();
    panel.Init();
    EXPECT_EQ(panel.betterPres[0].textName, "Cloak of Transcendence");
    EXPECT_EQ(panel.progressText, "3/10");
}

TEST_F(BetterArtifactsTest, PanelWithTooFewRowsStaysClosed) {
    // Nine is one short of the ten artifacts; Init has to give up before it shows the panel or
    // writes the progress text.
    for (size_t rows : {0u, 8u, 9u}) {
        SCOPED_TRACE(rows);
        BetterPanel panel = PanelWithRows(rows);
        panel.Init();
        EXPECT_FALSE(panel.shown);
        EXPECT_TRUE(panel.progressText.empty());
    }
}

TEST_F(BetterArtifactsTest, NextContentSwapsThePages) {
    BetterPanel panel;
    panel.NextContent();
    EXPECT_FALSE(panel.content1Shown);
    EXPECT_TRUE(panel.content2Shown);
    panel.NextContent();
    EXPECT_TRUE(panel.content1Shown);
    EXPECT_FALSE(panel.content2Shown);
}

TEST_F(BetterArtifactsTest, RowForAnUnknownNameIsLeftAlone) {
    BetterPre row;
    row.textName = "before";
    row.RefreshDes("no such", "icon");
    EXPECT_EQ(row.textName, "before");
    // An exact match, so the warning must be the only entry in the log.
    EXPECT_EQ(Log::Take(), std::vector<std::string>{"unknown greater artifact no such"});
}

}  // namespace
}  // namespace gs::test
