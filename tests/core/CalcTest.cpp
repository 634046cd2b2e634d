/*
 * Checks the numbers CCommon::Calc derives for soldiers and heroes from levels, medals, artifacts,
 * statues and skills. The tests set those inputs in CCommon, run Calc or one of its parts, and
 * compare with values worked out by hand. The skill code maps sum the bonuses that the stat
 * formulas use. The price tests hold PriceSeries, which keeps its progress between calls, against
 * NaiveSeries, which walks from the start each time, and check that values beyond the number range
 * saturate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CCommon.h"
#include "core/CoreTestSupport.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Log.h"

namespace gs::test {
namespace {

using CalcTest = CoreTest;

Decimal D(const char* text) { return Decimal::Parse(text); }

// Levels to set before Calc; whatever a case leaves out stays 0. The medal count belongs to a
// single soldier, so the test loop sets it on the row and ApplyBoosts leaves it alone.
struct Boosts {
    int metal = 0;
    int b3 = 0, b4 = 0, b5 = 0, b8 = 0, b9 = 0, b10 = 0;
    int s2 = 0;
};

// The cases fill this by position, so a new or moved field has to be matched in each of them.
// Decimal results are kept as text and go through D.
struct SoldierCase {
    const char* name;
    size_t row;
    int level;
    Boosts boosts;
    std::vector<CArtifact> artifacts;
    int passiveSkillLevel;  // hero 0's slot 0 ("unit_power", 10 per level above 0)
    const char* power;
    const char* armor;
    const char* maxHP;
    float moveSpeed;
    float criticalRate;
    const char* criticalDamage;
    float spawnTimeMax;
    const char* price;
};

void ApplyBoosts(const Boosts& b) {
    CCommon::betterArtifact3LV = b.b3;
    CCommon::betterArtifact4LV = b.b4;
    CCommon::betterArtifact5LV = b.b5;
    CCommon::betterArtifact8LV = b.b8;
    CCommon::betterArtifact9LV = b.b9;
    CCommon::betterArtifact10LV = b.b10;
    CCommon::shenxiang2LV = b.s2;
}

TEST_F(CalcTest, SoldierStatsFollowTheFormulas) {
    // Bonuses in percent are added together before they multiply. In the third case the attack
    // gets 15 + 20 (passive at level 2) + 10 (artifact 1, 4 * 2.5) + 3 (artifact 3, 2 * 1.5) = 48
    // %, so 10 becomes 14.8. Artifact 5 at level 10 takes 10 % off the price: 110 becomes 99 and
    // 5000 becomes 4500.
    const SoldierCase cases[] = {
        // The greater-artifact terms count at level 0 too: +15 % attack, +5 % armour and hit
        // points, +20 % speed, critical factor 1.7, 9 s between spawns.
        {"unboosted level 1",
         0,
         1,
         {},
         {},
         0,
         "11.5",
         "2.1",
         "52.5",
         1.8f,
         0.05f,
         "1.7",
         9.0f,
         "110"},
        {"medals, statue and greater artifacts",
         3,
         4,
         {2, 5, 10, 20, 2, 5, 15, 10},
         {},
         0,
         "226.8",
         "46.2",
         "1008",
         1.3f,
         0.05f,
         "2.0",
         7.0f,
         "425"},
        {"artifacts and hero passive add up",
         0,
         1,
         {},
         {{1, 4}, {3, 2}, {2, 5}, {5, 10}},
         2,
         "14.8",
         "2.1",
         "60",
         1.8f,
         0.05f,
         "1.7",
         9.0f,
         "99"},
        {"not yet bought: discounted unlock price, no stats",
         5,
         0,
         {},
         {{5, 10}},
         0,
         "0",
         "0",
         "0",
         1.1f * 1.2f,
         0.05f,
         "1.7",
         9.0f,
         "4500"},
        {"speed, critical and spawn codes",
         2,
         2,
         {},
         {{6, 2}, {7, 5}, {8, 3}, {9, 4}, {15, 5}},
         0,
         "18.4",
         "2.3",
         "84",
         2.6f,
         0.15f,
         "2.0",
         7.0f,
         "240"},
        {"fractional price growth",
         7,
         3,
         {},
         {},
         0,
         "207",
         "31.5",
         "945",
         0.9f * 1.2f,
         0.05f,
         "1.7",
         9.0f,
         "2619"},
    };
    for (const SoldierCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both calls are needed for each case: ResetState clears what the last case left behind
        // but also empties the lists, and SetDefault fills them again before rows are indexed.
        CCommon::ResetState();
        CCommon::SetDefault();
        ApplyBoosts(c.boosts);
        CCommon::artifactList = c.artifacts;
        CCommon::hero[0].skillLevel[0] = c.passiveSkillLevel;
        CPlayerUnit& u = CCommon::unit[c.row];
        u.level = c.level;
        u.metal = c.boosts.metal;
        // Calc has to come after all inputs are set, since the stats are stored results and do not
        // follow a changed level by themselves.
        CCommon::Calc();
        EXPECT_EQ(u.power, D(c.power)) << u.power.ToString();
        EXPECT_EQ(u.armor, D(c.armor)) << u.armor.ToString();
        EXPECT_EQ(u.maxHP, D(c.maxHP)) << u.maxHP.ToString();
        EXPECT_FLOAT_EQ(u.moveSpeed, c.moveSpeed);
        EXPECT_FLOAT_EQ(u.criticalRate, c.criticalRate);
        EXPECT_EQ(u.criticalDamage, D(c.criticalDamage)) << u.criticalDamage.ToString();
        EXPECT_FLOAT_EQ(u.spawnTimeMax, c.spawnTimeMax);
        EXPECT_EQ(u.price, D(c.price)) << u.price.ToString();
    }
}

TEST_F(CalcTest, HeroStatsFollowTheFormulas) {
    CCommon::shenxiang3LV = 20;
    CCommon::shenxiang4LV = 10;
    CCommon::shenxiang5LV = 4;
    CCommon::shenxiang6LV = 50;
    CCommon::betterArtifact8LV = 1;
    CCommon::artifactList = {{4, 3}, {14, 2}, {10, 2}};
    CPlayerHero& h = CCommon::hero[0];
    h.unitData.level = 3;
    h.unitData.metal = 1;
    h.skillLevel = {2, 0, 1, 3, 0, 0};
    CCommon::Calc();

    const CPlayerUnit& u = h.unitData;
    EXPECT_EQ(u.power, D("318.75")) << u.power.ToString();  // 50*3*1.7 * (1 + 0.25)
    EXPECT_EQ(u.armor, D("56.1")) << u.armor.ToString();
    EXPECT_EQ(u.maxHP, D("2652")) << u.maxHP.ToString();
    EXPECT_FLOAT_EQ(u.moveSpeed, 2.7f);
    EXPECT_FLOAT_EQ(u.criticalRate, 0.08f);  // the code's value itself, not a percentage
    EXPECT_EQ(u.criticalDamage, D("2.0"));
    EXPECT_EQ(h.maxExp, Decimal(220));
    // 5000 doubled per skill level, less the 10 % "hero_skillprice".
    EXPECT_EQ(h.skillPrice[0], Decimal(18000));
    EXPECT_EQ(h.skillPrice[1], Decimal(4500));
    EXPECT_EQ(h.skillPrice[2], Decimal(9000));
    EXPECT_EQ(h.skillPrice[3], Decimal(36000));
    EXPECT_EQ(h.skillPrice[5], Decimal(4500));
}

TEST_F(CalcTest, PassiveMapSumsHeroPassivesAndArtifacts) {
    CCommon::artifactList = {{1, 3}, {3, 1}, {99, 4}};  // 99 names no artifact
    CCommon::hero[0].skillLevel = {3, 5, 5, 5, 5, 5};
    CCommon::hero[1].skillLevel = {7, 3, 0, 0, 0, 0};
    CCommon::CalcPassiveSkillCodeValue();
    // Hero 0's slot 0 at level 3 (10 + 10 * 2) plus artifact 1 three times (2.5 * 3) and
    // artifact 3 once.
    EXPECT_EQ(CCommon::GetPassiveSkillCodeValue("unit_power"), D("39"));
    // Hero 1's slot 0 names no skill, so its passive comes from slot 1 at level 3.
    EXPECT_EQ(CCommon::GetPassiveSkillCodeValue("hero_power"), Decimal(15));
    // A slot at level 0 gives value - valueInc (hero 2's "gold").
    EXPECT_EQ(CCommon::GetPassiveSkillCodeValue("gold"), Decimal(5));
    // Later slots never add passive values; an absent code reads 0.
    EXPECT_EQ(CCommon::GetPassiveSkillCodeValue("unit_boost"), Decimal(0));
    // The read just above must not have added an entry for the missing code, as a plain operator[]
    // on a map would.
    EXPECT_FALSE(CCommon::passiveSkillCodeValue.contains("unit_boost"));
}

TEST_F(CalcTest, ActiveMapSumsRunningSkills) {
    CPlayerHero& lord = CCommon::hero[0];
    lord.skillLevel = {4, 3, 0, 0, 2, 0};
    // Only a time above 0 counts as running. Slot 1 at level 3 gives 30 and hero 3's slot 4 at
    // level 1 gives 20.
    lord.skillActiveTime = {5, 1.5f, 0, 0, -1, 0};  // slot 0 is passive, slot 4 is over
    CPlayerHero& sage = CCommon::hero[3];
    sage.skillLevel = {0, 0, 0, 0, 1, 0};
    sage.skillActiveTime = {0, 0, 0, 0, 2, 0};
    CCommon::CalcActiveSkillCodeValue();
    EXPECT_EQ(CCommon::GetActiveSkillCodeValue("unit_boost"), Decimal(50));  // 30 + 20
    EXPECT_EQ(CCommon::GetActiveSkillCodeValue("hero_power"), Decimal(0));
    EXPECT_EQ(CCommon::GetActiveSkillCodeValue("unit_power"), Decimal(0));
    EXPECT_EQ(CCommon::activeSkillCodeValue.size(), 1u);

    // Exactly 0 is already over. The map is rebuilt on each call, so the 30 from before must
    // disappear rather than stay in the sum.
    lord.skillActiveTime[1] = 0;
    CCommon::CalcActiveSkillCodeValue();
    EXPECT_EQ(CCommon::GetActiveSkillCodeValue("unit_boost"), Decimal(20));
}

TEST_F(CalcTest, LevelUpCarriesTheSurplusAndSaves) {
    CPlayerHero& h = CCommon::hero[0];
    // Level 1 needs 100 points, so 30 of the 130 remain and count towards level 2, which needs
    // 140.
    h.curExp = 130;
    h.LevelUp();
    EXPECT_EQ(h.unitData.level, Decimal(2));
    EXPECT_EQ(h.curExp, Decimal(30));
    EXPECT_EQ(h.maxExp, Decimal(140));
    // LevelUp refreshes the stats itself, as no Calc is called here: 50 * 2 * 1.15 = 115.
    EXPECT_EQ(h.unitData.power, D("115"));
    EXPECT_TRUE(PlayerPrefs::HasKey("save04"));
}

// The price series walked from the start every time, as the formula reads.
Decimal NaiveSeries(const Decimal& priceStart, const Decimal& priceInc, int level) {
    const Decimal growth = D("1.03");
    Decimal p = priceStart;
    Decimal q = priceInc;
    for (int i = 0; i < level; ++i) {
        p = Decimal::SaturatingAdd(p, q);
        q = Decimal::SaturatingMul(q, growth);
    }
    return p;
}

// Text is stricter than a comparison of values, because it also shows a different number of
// trailing zeros.
bool SameText(const Decimal& a, const Decimal& b) { return a.ToString() == b.ToString(); }

TEST_F(CalcTest, KeptPriceSeriesMatchesTheFullWalk) {
    // Rises, a drop (as after a reborn), repeats and levels past the largest number.
    const int levels[] = {1,    2,    3,    10,   57,   100,  500, 250, 1000,
                          1001, 2000, 1999, 2500, 5000, 3000, 1,   3};
    for (size_t row = 0; row < CCommon::unit.size(); ++row) {
        const CUnitData& data = CDataBase::unit()[row];
        // One series serves all levels of a row, so each answer depends on where the last call
        // left it. That is the point of the test, and a series created inside the inner loop would
        // hide errors.
        PriceSeries kept;
        CPlayerUnit& u = CCommon::unit[row];
        for (int level : levels) {
            SCOPED_TRACE("row " + std::to_string(row) + " level " + std::to_string(level));
            const Decimal expected = NaiveSeries(data.priceStart, data.priceInc, level);
            EXPECT_TRUE(SameText(kept.At(level, data.priceStart, data.priceInc), expected));
            u.level = level;
            u.Setting();
            // The series keeps its fractions and only the shown price is rounded down; rounding at
            // each step would drift away from the full walk.
            EXPECT_TRUE(SameText(u.price, Decimal::Floor(expected))) << u.price.ToString();
        }
    }
}

TEST_F(CalcTest, SeriesStartsAgainWhenTheTableChanges) {
    PriceSeries kept;
    const Decimal first = kept.At(5, Decimal(100), Decimal(10));
    // The level is unchanged but the increment is now written 10.0, which yields other digits in
    // the text. The kept result for 10 must therefore not be handed out again.
    EXPECT_TRUE(SameText(kept.At(5, Decimal(100), D("10.0")), NaiveSeries(100, D("10.0"), 5)));
    EXPECT_FALSE(SameText(first, kept.At(5, Decimal(100), D("10.0"))));
    // Only the start price rose by 100, so the whole result rises by 100.
    EXPECT_EQ(kept.At(5, Decimal(200), Decimal(10)), first + Decimal(100));
}

TEST_F(CalcTest, PricePastTheLargestNumberCanNeverBePaid) {
    CPlayerUnit& u = CCommon::unit[7];
    u.level = 3000;
    CCommon::artifactList = {{5, 10}};  // a discount must not bring it back into range
    CCommon::Calc();
    EXPECT_TRUE(u.price.IsSaturated());
    EXPECT_EQ(CCommon::NumberToString(u.price), "79228162514.3U");
    // Even the largest possible amount of gold does not buy a saturated price.
    CCommon::curGold = Decimal::Max;
    EXPECT_FALSE(CCommon::CanAfford(u.price));

    CCommon::Calc();
    u.level = 100000;
    CCommon::Calc();
    EXPECT_TRUE(u.price.IsSaturated());
    const auto lines = Log::All();
    // Calc ran three times with the price saturated, yet the message may appear only once, or it
    // would fill the log.
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "price of soldier type 7 reached the largest number and stays there"),
              1);
}

TEST_F(CalcTest, HeroValuesPastTheLargestNumberSaturate) {
    CPlayerHero& h = CCommon::hero[1];
    h.unitData.level = D("100000000000000000");
    // Doubling the price two billion times cannot be represented, so the result has to saturate.
    h.skillLevel[2] = 2000000000;
    CCommon::artifactList = {{10, 10}};
    CCommon::Calc();
    EXPECT_TRUE(h.maxExp.IsSaturated());
    EXPECT_TRUE(h.skillPrice[2].IsSaturated());
    // Slot 1 is at level 0 and stays an ordinary price beside the saturated one: 5000 less 50 %,
    // from 10 levels of artifact 10 at 5 % each.
    EXPECT_EQ(h.skillPrice[1], Decimal(2500));
}

}  // namespace
}  // namespace gs::test
