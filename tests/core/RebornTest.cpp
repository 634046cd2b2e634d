/*
 * Checks how many medals Reborn owes for the progress made, where it puts them, and which progress
 * it wipes or keeps. The tests write CCommon's static state directly, call Reborn_GetMedal or
 * Reborn, and look at the same statics afterwards, in two tests against a copy taken with State()
 * before the call. Tests in which medals are drawn seed Random::Game() first, so a run can be
 * repeated. MakeProgress sets up the player that the two larger tests share.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/CCommon.h"
#include "core/EconomyTestSupport.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Random.h"

namespace gs::test {
namespace {

using RebornTest = EconomyTest;

Decimal D(const char* text) { return Decimal::Parse(text); }

// One way to earn medals: progress is applied on top of a new game, and the four numbers are the
// medals expected per category. Their sum must equal the reported total.
struct MedalCase {
    const char* name;
    std::function<void()> progress;
    int hero, unit, tower, seal;
};

// The rates the table pins down are one hero medal per 1000 hero levels, one soldier medal per
// 2000 soldier levels, one tower medal per unlock step above 1 for towers 0 to 5, and one seal
// medal per 200 sealed floors. Remainders are dropped. A new game already has one hero level and
// five soldier levels, so 998 on hero 1 makes 999 in total, and 3995 on soldier 7 makes 4000,
// worth 2.
TEST_F(RebornTest, MedalsByCategory) {
    const MedalCase cases[] = {
        {"fresh start", [] {}, 0, 0, 0, 0},
        {"hero levels 999", [] { CCommon::hero[1].unitData.level = 998; }, 0, 0, 0, 0},
        {"hero levels 1000", [] { CCommon::hero[1].unitData.level = 999; }, 1, 0, 0, 0},
        {"hero levels with a fraction below 2000",
         [] { CCommon::hero[1].unitData.level = D("1998.9"); }, 1, 0, 0, 0},
        {"soldier levels 1999", [] { CCommon::unit[7].level = 1994; }, 0, 0, 0, 0},
        {"soldier levels 4000", [] { CCommon::unit[7].level = 3995; }, 0, 2, 0, 0},
        {"towers 0-5 open, none cleared",
         [] {
             // An unlock level of 1 means open but not cleared, so six open towers still give
             // nothing.
             for (size_t t = 0; t < 6; ++t) CCommon::unlockLevel[t] = 1;
         },
         0, 0, 0, 0},
        {"one hard clear", [] { CCommon::unlockLevel[0] = 4; }, 0, 0, 3, 0},
        {"clears of several towers",
         [] {
             // Level 3 gives 2 medals and level 2 gives 1, which makes the 3 expected.
             CCommon::unlockLevel[1] = 3;
             CCommon::unlockLevel[5] = 2;
         },
         0, 0, 3, 0},
        {"boss and infinity tower clears do not count",
         [] {
             CCommon::unlockLevel[6] = 4;
             CCommon::unlockLevel[7] = 4;
         },
         0, 0, 0, 0},
        {"199 sealed floors", [] { CCommon::sealedFloor[2][3] = 199; }, 0, 0, 0, 0},
        {"200 sealed floors over difficulties",
         [] {
             // Seals are added up over difficulties and towers before dividing: 120 + 80 = 200
             // gives one medal, though neither part would alone.
             CCommon::sealedFloor[0][0] = 120;
             CCommon::sealedFloor[2][5] = 80;
         },
         0, 0, 0, 1},
        {"boss tower seals do not count", [] { CCommon::sealedFloor[0][7] = 400; }, 0, 0, 0, 0},
        {"infinity seals at the selected difficulty",
         [] {
             // Tower 6 counts its seals only in the row of the selected difficulty, and hard is
             // row 2, so these 400 floors give 2 medals. The next case selects easy and gets none
             // from the same floors.
             CCommon::difficulty = enumDifficulty::hard;
             CCommon::sealedFloor[2][6] = 400;
         },
         0, 0, 0, 2},
        {"infinity seals at another difficulty",
         [] {
             CCommon::difficulty = enumDifficulty::easy;
             CCommon::sealedFloor[2][6] = 400;
         },
         0, 0, 0, 0},
    };
    for (const MedalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The state is static and outlives a case, so each one has to begin from a new game;
        // otherwise levels and seals of earlier cases would add up.
        CCommon::ResetState();
        CCommon::SetDefault();
        c.progress();
        const CCommon::RebornMetalInfo medals = CCommon::Reborn_GetMedal();
        EXPECT_EQ(medals.hero, c.hero);
        EXPECT_EQ(medals.unit, c.unit);
        EXPECT_EQ(medals.tower, c.tower);
        EXPECT_EQ(medals.seal, c.seal);
        EXPECT_EQ(medals.total, c.hero + c.unit + c.tower + c.seal);
    }
}

// A player well into the game: 12 medals due (hero 2, soldier 2, tower 6, seal 2).
void MakeProgress() {
    CCommon::curGold = D("987654321.25");
    CCommon::curGem = 4321;
    CCommon::curTowerIdx = 3;
    CCommon::curHeroIdx = 2;
    CCommon::curInfinityLv = 17;
    CCommon::isFirstRun = false;
    // The soldier levels add up to 4001, which gives 2 medals. The hero levels further down add up
    // to 2000 and give 2 as well. The zeros are units never bought, which Reborn must leave at 0.
    const int soldierLevels[] = {1500, 1200, 800, 500, 1, 0, 0, 0};
    for (size_t i = 0; i < CCommon::unit.size(); ++i) {
        CCommon::unit[i].level = soldierLevels[i];
        CCommon::unit[i].metal = static_cast<int>(i % 3);
    }
    const int heroLevels[] = {1200, 500, 300, 0};
    for (size_t i = 0; i < CCommon::hero.size(); ++i) {
        CPlayerHero& h = CCommon::hero[i];
        h.unitData.level = heroLevels[i];
        h.unitData.metal = 4;
        h.curExp = 77;
        h.skillLevel = {5, 3, 2, 1, 0, 0};
        h.skillCoolTime[1] = CCommon::GetNextTickTime(30);
    }
    // Towers 0 to 3 give 3 + 2 + 1 + 0 = 6 medals. The last three entries are towers 6 to 8, which
    // earn nothing.
    CCommon::unlockLevel = {4, 3, 2, 1, 0, 0, 1, 4, 2};
    CCommon::maxFloor[1][0] = 100;
    CCommon::maxFloor[0][7] = 30;
    // With the 60 floors of tower 6 at normal difficulty the seals come to 100 + 100 + 150 + 60 =
    // 410, so 2 medals. The 1000 floors at hard must stay out, or the total would no longer be 12.
    CCommon::sealedFloor[0][0] = 100;
    CCommon::sealedFloor[1][0] = 100;
    CCommon::sealedFloor[2][1] = 150;
    CCommon::sealedFloor[1][6] = 60;  // difficulty is normal
    CCommon::sealedFloor[2][6] = 1000;
    CCommon::coolTime[0][7] = CCommon::GetNextTickTime(3600);
    CCommon::artifactList = {{1, 5}, {15, 2}};
    CCommon::boostExpTime = 120;
    CCommon::boostSpeedTime = 300;
    CCommon::boostSpeedTimeMulti = 3;
    CCommon::boostFairyTime = 50;
    CCommon::betterArtifact8LV = 6;
    CCommon::shenxiang2LV = 3;
    CCommon::Calc();
}

// Medals held by soldiers and heroes together, so a test can check that the draws added exactly
// the number due without knowing who got them.
int TotalMedals() {
    int total = 0;
    for (const CPlayerUnit& u : CCommon::unit) total += u.metal;
    for (const CPlayerHero& h : CCommon::hero) total += h.unitData.metal;
    return total;
}

TEST_F(RebornTest, ResetsTowersLevelsAndGoldAndKeepsTheRest) {
    MakeProgress();
    ASSERT_EQ(CCommon::Reborn_GetMedal().total, 12);
    // A copy of the statics, needed because Reborn changes them in place. The kept fields are
    // compared with it below.
    const ProgressState before = CCommon::State();
    const int medalsBefore = TotalMedals();
    Random::Game().Seed(5);

    const std::vector<CCommon::RebornResult> given = CCommon::Reborn();

    // Reborn returns one entry per medal, so the length is the number of medals given.
    ASSERT_EQ(given.size(), 12u);
    EXPECT_EQ(TotalMedals(), medalsBefore + 12);
    // Towers: all progress gone, towers 0 and 7 open again, closures kept.
    for (size_t d = 0; d < kDifficultyCount; ++d) {
        for (size_t t = 0; t < kTowerSlots; ++t) {
            EXPECT_EQ(CCommon::maxFloor[d][t], 0);
            EXPECT_EQ(CCommon::sealedFloor[d][t], 0);
            EXPECT_EQ(CCommon::coolTime[d][t], before.coolTime[d][t]);
            EXPECT_EQ(CCommon::unlockLevel[t], t == 0 || t == 7 ? 1 : 0) << t;
        }
    }
    // Levels: bought ones back to 1, never bought ones stay 0; experience gone, skills kept.
    const int soldierLevelsAfter[] = {1, 1, 1, 1, 1, 0, 0, 0};
    for (size_t i = 0; i < CCommon::unit.size(); ++i) {
        EXPECT_EQ(CCommon::unit[i].level, Decimal(soldierLevelsAfter[i])) << i;
    }
    const int heroLevelsAfter[] = {1, 1, 1, 0};
    for (size_t i = 0; i < CCommon::hero.size(); ++i) {
        const CPlayerHero& h = CCommon::hero[i];
        EXPECT_EQ(h.unitData.level, Decimal(heroLevelsAfter[i])) << i;
        EXPECT_EQ(h.curExp, Decimal(0));
        EXPECT_EQ(h.skillLevel, before.hero[i].skillLevel);
        EXPECT_EQ(h.skillCoolTime, before.hero[i].skillCoolTime);
    }
    EXPECT_EQ(CCommon::curGold, Decimal(0));
    // Kept.
    EXPECT_EQ(CCommon::curGem, 4321);
    EXPECT_EQ(CCommon::curTowerIdx, 3);
    EXPECT_EQ(CCommon::curHeroIdx, 2);
    EXPECT_EQ(CCommon::curInfinityLv, 17);
    EXPECT_FALSE(CCommon::isFirstRun);
    EXPECT_EQ(CCommon::artifactList.size(), 2u);
    EXPECT_EQ(CCommon::artifactList[0].level, 5);
    EXPECT_FLOAT_EQ(CCommon::boostExpTime, 120);
    EXPECT_FLOAT_EQ(CCommon::boostSpeedTime, 300);
    EXPECT_FLOAT_EQ(CCommon::boostSpeedTimeMulti, 3);
    EXPECT_FLOAT_EQ(CCommon::boostFairyTime, 50);
    EXPECT_EQ(CCommon::betterArtifact8LV, 6);
    EXPECT_EQ(CCommon::shenxiang2LV, 3);
    // The levels and towers left after the reset must not earn anything, so a second Reborn
    // straight away would give no medals.
    EXPECT_EQ(CCommon::Reborn_GetMedal().total, 0);
}

TEST_F(RebornTest, MedalsGoWhereTheResultsSayAndEverythingIsSaved) {
    MakeProgress();
    const ProgressState before = CCommon::State();
    Random::Game().Seed(11);
    const std::vector<CCommon::RebornResult> given = CCommon::Reborn();

    // Type 0 is a hero and type 1 a soldier, and idx counts within that group. The results are
    // tallied per receiver and must match the rise of each medal count exactly. The range checks
    // are ASSERTs because idx is used as an index right after them.
    std::vector<int> heroMedals(CCommon::hero.size()), soldierMedals(CCommon::unit.size());
    for (const CCommon::RebornResult& r : given) {
        ASSERT_TRUE(r.type == 0 || r.type == 1);
        auto& counts = r.type == 0 ? heroMedals : soldierMedals;
        ASSERT_GE(r.idx, 0);
        ASSERT_LT(static_cast<size_t>(r.idx), counts.size());
        ++counts[static_cast<size_t>(r.idx)];
    }
    for (size_t i = 0; i < CCommon::hero.size(); ++i) {
        EXPECT_EQ(CCommon::hero[i].unitData.metal, before.hero[i].unitData.metal + heroMedals[i]);
    }
    for (size_t i = 0; i < CCommon::unit.size(); ++i) {
        EXPECT_EQ(CCommon::unit[i].metal, before.unit[i].metal + soldierMedals[i]);
    }
    // Stats were derived from the reset levels and new medals before the save.
    const Decimal powerAfter = CCommon::unit[0].power;
    // Calc works from the current levels and medals. If Reborn had left the stats stale, running
    // it again here would change the power.
    CCommon::Calc();
    EXPECT_EQ(CCommon::unit[0].power, powerAfter);

    const ProgressState after = CCommon::State();
    // The test never calls Save itself, so what Load finds after this wipe can only have been
    // stored by Reborn.
    CCommon::ResetState();
    CCommon::SetDefault();
    CCommon::Load();
    EXPECT_EQ(CCommon::curGold, Decimal(0));
    EXPECT_EQ(CCommon::curGem, after.curGem);
    EXPECT_EQ(CCommon::unlockLevel, after.unlockLevel);
    EXPECT_EQ(CCommon::sealedFloor, after.sealedFloor);
    for (size_t i = 0; i < CCommon::hero.size(); ++i) {
        EXPECT_EQ(CCommon::hero[i].unitData.level, after.hero[i].unitData.level);
        EXPECT_EQ(CCommon::hero[i].unitData.metal, after.hero[i].unitData.metal);
    }
    for (size_t i = 0; i < CCommon::unit.size(); ++i) {
        EXPECT_EQ(CCommon::unit[i].metal, after.unit[i].metal);
    }
}

TEST_F(RebornTest, DrawsSplitEvenlyBetweenHeroesAndSoldiers) {
    // Hero 0 adds its one starting level, which makes 4,000,000 levels and so 4000 medals.
    CCommon::hero[1].unitData.level = 3'999'999;  // 4000 hero medals
    Random::Game().Seed(3);
    const std::vector<CCommon::RebornResult> given = CCommon::Reborn();
    ASSERT_EQ(given.size(), 4000u);
    int heroes = 0;
    std::vector<int> perHero(CCommon::hero.size());
    for (const CCommon::RebornResult& r : given) {
        if (r.type != 0) continue;
        ++heroes;
        ++perHero[static_cast<size_t>(r.idx)];
    }
    // With even odds the number of hero draws spreads by about 32 around 2000, so 150 is a wide
    // margin. Each of the four heroes should get about 500, including the two that are still at
    // level 0.
    EXPECT_NEAR(heroes, 2000, 150);
    for (int count : perHero) EXPECT_NEAR(count, heroes / 4, 120);
}

TEST_F(RebornTest, WithNoMedalDueNothingChanges) {
    // Both values sit one below their threshold, 199 of 200 seals and 999 of 1000 levels. The
    // absent save04 key shows that Reborn returns without saving when there is nothing to give.
    CCommon::sealedFloor[0][0] = 199;
    CCommon::hero[0].unitData.level = 999;
    CCommon::curGold = 5000;
    EXPECT_TRUE(CCommon::Reborn().empty());
    EXPECT_EQ(CCommon::sealedFloor[0][0], 199);
    EXPECT_EQ(CCommon::hero[0].unitData.level, Decimal(999));
    EXPECT_EQ(CCommon::curGold, Decimal(5000));
    EXPECT_FALSE(PlayerPrefs::HasKey("save04"));
}

TEST_F(RebornTest, NeverUnlockedHeroStaysAtLevelZeroWithItsMedals) {
    // 20 draws leave room for locked heroes to receive medals too. Reborn sets only levels above 0
    // back to 1, so a medal must not unlock a hero.
    CCommon::hero[0].unitData.level = 20000;  // 20 medals
    Random::Game().Seed(2);
    CCommon::Reborn();
    EXPECT_EQ(CCommon::hero[0].unitData.level, Decimal(1));
    for (size_t i = 1; i < CCommon::hero.size(); ++i) {
        EXPECT_EQ(CCommon::hero[i].unitData.level, Decimal(0)) << i;
    }
}

}  // namespace
}  // namespace gs::test
