/*
 * Pins down the static game state in CCommon: what a new game starts with, how lookups answer, and
 * when a price counts as affordable. ResetState puts the plain values back but leaves the soldier
 * list empty; SetDefault then builds the soldier and hero lists from the CDataBase tables and
 * derives their stats. The tests change the static values directly and read the result through
 * CCommon's own functions.
 */
#include <gtest/gtest.h>

#include "core/CCommon.h"
#include "core/CoreTestSupport.h"
#include "data/CDataBase.h"

namespace gs::test {
namespace {

using StateTest = CoreTest;

TEST_F(StateTest, FreshStartHasTheNewGameProgress) {
    ASSERT_EQ(CCommon::unit.size(), 8u);
    for (size_t i = 0; i < CCommon::unit.size(); ++i) {
        EXPECT_EQ(CCommon::unit[i].index, static_cast<int>(i));
        // Rows 0 to 4 are owned from the start; rows 5 to 7 are at level 0, which means not yet
        // bought.
        EXPECT_EQ(CCommon::unit[i].level, Decimal(i < 5 ? 1 : 0)) << "soldier row " << i;
    }
    EXPECT_EQ(CCommon::unit[5].res, "Prefabs/Player/Soldier5");

    ASSERT_EQ(CCommon::hero.size(), 4u);
    for (size_t i = 0; i < CCommon::hero.size(); ++i) {
        const CPlayerUnit& data = CCommon::hero[i].unitData;
        EXPECT_EQ(data.index, static_cast<int>(i));
        EXPECT_EQ(data.unitType, enumUnitType::melee);
        EXPECT_EQ(data.level, Decimal(i == 0 ? 1 : 0)) << "hero " << i;
        EXPECT_EQ(CCommon::hero[i].skillLevel, (std::array<int, kHeroSkillSlots>{}));
    }
    EXPECT_EQ(CCommon::hero[2].unitData.res, "Prefabs/Player/Hero2");

    for (int t = 0; t < kTowerSlots; ++t) {
        EXPECT_EQ(CCommon::unlockLevel[static_cast<size_t>(t)], t == 0 || t == 7 ? 1 : 0)
            << "tower " << t;
    }
    EXPECT_EQ(CCommon::GetCleardFloor(), 0);
    EXPECT_EQ(CCommon::curGold, Decimal(0));
    EXPECT_EQ(CCommon::curGem, 0);
    EXPECT_TRUE(CCommon::artifactList.empty());
    EXPECT_TRUE(CCommon::isFirstRun);
    EXPECT_TRUE(CCommon::isFree);
    EXPECT_EQ(CCommon::language, enumLanguage::english);
    EXPECT_EQ(CCommon::difficulty, enumDifficulty::normal);
    EXPECT_EQ(CCommon::volume, 1);
    EXPECT_EQ(CCommon::goldBuyValue, Decimal(1000000));
    EXPECT_EQ(CCommon::boostSpeedTimeMulti, 2.0f);
    EXPECT_EQ(CCommon::curInfinityLv, 1);
    EXPECT_EQ(CCommon::bossTowerTimeLimit, -1.0f);
    EXPECT_EQ(CCommon::saveFile, "save02");
    EXPECT_FALSE(CCommon::curTowerData.has_value());
    EXPECT_FALSE(CCommon::isBossTower());

    // Default set-up derives the stats: a bought soldier has its price and attack.
    EXPECT_EQ(CCommon::unit[0].price, Decimal(110));
    // At level 0 the price is the start price itself, while row 0 at level 1 already has one
    // increment added.
    EXPECT_EQ(CCommon::unit[5].price, Decimal(5000));
    EXPECT_EQ(CCommon::hero[0].maxExp, Decimal(100));
}

TEST_F(StateTest, SetDefaultAgainRebuildsTheListsInsteadOfGrowingThem) {
    // A changed level shows whether the rows are really built anew: sizes alone would also match
    // if the old rows were kept.
    CCommon::unit[6].level = 9;
    CCommon::SetDefault();
    EXPECT_EQ(CCommon::unit.size(), CDataBase::unit().size());
    EXPECT_EQ(CCommon::hero.size(), CDataBase::hero().size());
    EXPECT_EQ(CCommon::unit[6].level, Decimal(0));
}

TEST_F(StateTest, LookupsFindTheirEntries) {
    // ID 3 is listed twice on purpose: the first entry, with level 2, is the one found.
    CCommon::artifactList = {{3, 2}, {1, 5}, {3, 7}};
    ASSERT_NE(CCommon::GetArtifactByID(3), nullptr);
    EXPECT_EQ(CCommon::GetArtifactByID(3)->level, 2);
    EXPECT_EQ(CCommon::GetArtifactByID(2), nullptr);

    CCommon::curHeroIdx = 2;
    EXPECT_EQ(&CCommon::GetCurHero(), &CCommon::hero[2]);
    // There are four heroes, so index 4 is the first one past the end and must throw rather than
    // read outside the list.
    CCommon::curHeroIdx = 4;
    EXPECT_THROW(CCommon::GetCurHero(), std::out_of_range);

    // The sum runs over both dimensions of the table, first and last columns included: 10 + 7 + 3
    // = 20.
    CCommon::maxFloor[0][0] = 10;
    CCommon::maxFloor[2][49] = 7;
    CCommon::maxFloor[1][6] = 3;
    EXPECT_EQ(CCommon::GetCleardFloor(), 20);

    CCommon::curTowerData = CDataBase::GetTowerByIdx(7);
    EXPECT_TRUE(CCommon::isBossTower());
    CCommon::curTowerData = CDataBase::GetTowerByIdx(6);
    EXPECT_FALSE(CCommon::isBossTower());
}

TEST_F(StateTest, ResetStateGivesBackTheNewRunValues) {
    CCommon::curGold = 123;
    CCommon::shenxiang8LV = 4;
    CCommon::saveFile = "other";
    CCommon::ResetState();
    EXPECT_EQ(CCommon::curGold, Decimal(0));
    EXPECT_EQ(CCommon::shenxiang8LV, 0);
    EXPECT_EQ(CCommon::saveFile, "save02");
    // The list stays empty until SetDefault is called, so code that indexes soldiers must not run
    // between the two calls.
    EXPECT_TRUE(CCommon::unit.empty());
}

TEST_F(StateTest, ASaturatedPriceIsNeverAffordable) {
    CCommon::curGold = 500;
    EXPECT_TRUE(CCommon::CanAfford(500));
    EXPECT_FALSE(CCommon::CanAfford(501));
    // Decimal::Max and Decimal::Min mark a result that left the number range, so they are refused
    // as prices even where a plain comparison with the gold would allow them. Their nearest
    // neighbours are ordinary prices again.
    CCommon::curGold = Decimal::Max;
    EXPECT_TRUE(CCommon::CanAfford(Decimal::Max - Decimal(1)));
    EXPECT_FALSE(CCommon::CanAfford(Decimal::Max));
    EXPECT_FALSE(CCommon::CanAfford(Decimal::Min));
    EXPECT_TRUE(CCommon::CanAfford(Decimal::Min + Decimal(1)));
}

}  // namespace
}  // namespace gs::test
