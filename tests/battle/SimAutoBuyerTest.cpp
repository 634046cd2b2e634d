// The simulator's buyer: the cheapest level the gold pays for, prices paid exactly, gem soldiers
// left locked, seals offered and priced as the battle screen does and saved for once levels are
// dear; and a short session with buying climbs higher than one without.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleSceneTest.h"
#include "battle/BattleSimulator.h"
#include "battle/SimAutoBuyer.h"
#include "battle/SimulationTest.h"
#include "core/SoldierLevelUp.h"
#include "registry/GameComponents.h"

namespace gs::test {
namespace {

constexpr size_t kGemRow = 12;
constexpr size_t kGoldUnlockRow = 5;

class SimAutoBuyerTest : public BattleSceneTest {
  protected:
    static CPlayerUnit& Row(size_t row) { return CCommon::unit.at(row); }
    static void SetLevel(size_t row, int level) {
        Row(row).level = level;
        CCommon::Calc();
    }
    // The price of the cheapest next level among the rows gold pays for.
    static Decimal CheapestGoldPrice() {
        std::optional<Decimal> cheapest;
        for (size_t row = 0; row < CCommon::unit.size(); ++row) {
            if (SimAutoBuyer::PaysWithGold(row) && (!cheapest || Row(row).price < *cheapest))
                cheapest = Row(row).price;
        }
        return *cheapest;
    }
    // Leaves the battle for the tower map and enters another one.
    CGameMode& Reenter(int tower, int sealed) {
        CModeControl::instance->Set("MinimapMode");
        return EnterBattle(tower, enumDifficulty::easy, sealed);
    }
};

TEST_F(SimAutoBuyerTest, PicksTheCheapestLevelTheGoldPaysFor) {
    ASSERT_LT(Row(0).price, Row(1).price);
    ASSERT_LT(Row(1).price, Row(2).price);
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::optional<size_t> expected;
    };
    const std::vector<Case> cases = {
        {"one short of the cheapest", [] { CCommon::curGold = Row(0).price - 1; }, std::nullopt},
        {"exactly the cheapest", [] { CCommon::curGold = Row(0).price; }, 0},
        {"plenty: still the cheapest, not the first affordable",
         [] {
             SetLevel(0, 40);
             CCommon::curGold = 1000000;
         },
         1},
        {"a price held at the largest number is never paid",
         [] {
             Row(0).price = Decimal::Max;
             Row(1).price = Decimal::Max;
             CCommon::curGold = Decimal::Max;
         },
         2},
    };
    const ProgressState start = CCommon::State();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCommon::RestoreState(start);
        c.arrange();
        EXPECT_EQ(SimAutoBuyer::CheapestAffordableLevel(), c.expected);
    }
}

TEST_F(SimAutoBuyerTest, BuyingALevelPaysItsPriceOrNothing) {
    const Decimal price = Row(0).price;
    const Decimal power = Row(0).power;
    CCommon::curGold = price + 5;
    ASSERT_TRUE(SimAutoBuyer::BuyLevel(0));
    EXPECT_EQ(CCommon::curGold, Decimal(5));
    EXPECT_EQ(Row(0).level, Decimal(2));
    EXPECT_GT(Row(0).price, price);  // stats and prices derived again
    EXPECT_GT(Row(0).power, power);

    EXPECT_FALSE(SimAutoBuyer::BuyLevel(0));
    EXPECT_EQ(CCommon::curGold, Decimal(5));
    EXPECT_EQ(Row(0).level, Decimal(2));

    Row(1).price = Decimal::Max;
    CCommon::curGold = Decimal::Max;
    EXPECT_FALSE(SimAutoBuyer::BuyLevel(1));
    EXPECT_EQ(CCommon::curGold, Decimal::Max);
    EXPECT_EQ(Row(1).level, Decimal(1));
    EXPECT_FALSE(SimAutoBuyer::BuyLevel(CCommon::unit.size()));
}

TEST_F(SimAutoBuyerTest, UnlocksGoldSoldiersButNeverSpendsGems) {
    CCommon::curGem = 100000;
    CCommon::curGold = Row(kGoldUnlockRow).price;
    EXPECT_FALSE(SimAutoBuyer::BuyLevel(kGemRow));  // its price is a gem count
    EXPECT_EQ(Row(kGemRow).level, Decimal::Zero);
    ASSERT_TRUE(SimAutoBuyer::BuyLevel(kGoldUnlockRow));
    EXPECT_EQ(Row(kGoldUnlockRow).level, Decimal(1));
    EXPECT_EQ(CCommon::curGold, Decimal::Zero);

    // A gem soldier once owned levels up for gold.
    SetLevel(kGemRow, 1);
    CCommon::curGold = Row(kGemRow).price;
    ASSERT_TRUE(SimAutoBuyer::BuyLevel(kGemRow));
    EXPECT_EQ(Row(kGemRow).level, Decimal(2));
    EXPECT_EQ(CCommon::curGold, Decimal::Zero);
    EXPECT_EQ(CCommon::curGem, 100000);
}

TEST_F(SimAutoBuyerTest, SpendingBuysUntilNothingIsAffordableAndSaves) {
    std::filesystem::remove(PrefsFile());
    EXPECT_FALSE(SimAutoBuyer::Spend().Any());  // no gold: nothing bought, nothing saved
    EXPECT_FALSE(std::filesystem::exists(PrefsFile()));

    CCommon::curGem = 99;  // one short of the first gem soldier
    CCommon::curGold = 50000000;
    const SimPurchases bought = SimAutoBuyer::Spend();
    EXPECT_GT(bought.levels, 50);
    EXPECT_EQ(bought.seals, 0);  // no battle, no seal
    EXPECT_EQ(SimAutoBuyer::CheapestAffordableLevel(), std::nullopt);
    EXPECT_LT(CCommon::curGold, CheapestGoldPrice());
    for (size_t row = kGoldUnlockRow; row < 10; ++row) EXPECT_GE(Row(row).level, Decimal(1)) << row;
    for (size_t row = 10; row < CCommon::unit.size(); ++row)
        EXPECT_EQ(Row(row).level, Decimal::Zero) << row;
    EXPECT_EQ(CCommon::curGem, 99);
    EXPECT_TRUE(std::filesystem::exists(PrefsFile()));
}

// Gems go to the gem soldier types in row order (10 costs 100 gems, 11 costs 150), one a round,
// as soon as they pay for the next; gold is not touched.
TEST_F(SimAutoBuyerTest, GemsUnlockTheNextGemSoldierWhenTheyPayForIt) {
    constexpr size_t kFirst = SoldierLevelUp::kFirstGemRow;
    const size_t rows = CCommon::unit.size();
    struct Case {
        int gems;
        size_t owned;  // gem rows owned before the round, from row 10 on
        std::optional<size_t> unlocked;
        int gemsAfter;
    };
    const std::vector<Case> cases = {
        {99, 0, std::nullopt, 99}, {100, 0, kFirst, 0},
        {1000, 0, kFirst, 900},    {149, 1, std::nullopt, 149},
        {150, 1, kFirst + 1, 0},   {100000, rows - kFirst, std::nullopt, 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gems << " gems, " << c.owned << " owned");
        for (size_t row = kFirst; row < rows; ++row) SetLevel(row, row < kFirst + c.owned ? 1 : 0);
        CCommon::curGem = c.gems;
        CCommon::curGold = 7;
        EXPECT_EQ(SimAutoBuyer::Spend().unlocks, c.unlocked ? 1 : 0);
        EXPECT_EQ(CCommon::curGem, c.gemsAfter);
        EXPECT_EQ(CCommon::curGold, Decimal(7));
        if (c.unlocked) {
            EXPECT_EQ(Row(*c.unlocked).level, Decimal(1));
        }
    }
}

TEST_F(SimAutoBuyerTest, TheSealIsOfferedTwentyOneFloorsAboveTheSealedOnes) {
    struct Case {
        int tower, sealed, reached;
        bool offered;
    };
    const std::vector<Case> cases = {
        {0, 0, 20, false},  {0, 0, 21, true},   {0, 20, 40, false},
        {0, 20, 41, true},  {0, 29, 50, false},  // the seal would end below the boss floor
        {10, 0, 22, false},                      // boss towers are never sealed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "tower " << c.tower << " sealed " << c.sealed << " reached " << c.reached);
        Reenter(c.tower, c.sealed);
        CGameMode::ReachedFloor() = c.reached;
        EXPECT_EQ(SimAutoBuyer::SealOffered(), c.offered);
    }
}

TEST_F(SimAutoBuyerTest, TheSealCostsTwoThousandKillsOfItsLastFloorTimesTheDifficulty) {
    CGameMode& mode = EnterBattle(0, enumDifficulty::easy);
    const Decimal easy = SimAutoBuyer::SealPrice();
    EXPECT_EQ(easy, CGameMode::GetCoinDropByLevel(mode.GetMonsterLevelByFloor(20)) * 2000);
    CGameMode::SealedFloor() = 20;
    EXPECT_EQ(SimAutoBuyer::SealPrice(),
              CGameMode::GetCoinDropByLevel(mode.GetMonsterLevelByFloor(40)) * 2000);

    CGameMode::SealedFloor() = 0;
    CCommon::difficulty = enumDifficulty::normal;
    EXPECT_EQ(SimAutoBuyer::SealPrice(), easy * 3);
    CCommon::difficulty = enumDifficulty::hard;
    EXPECT_EQ(SimAutoBuyer::SealPrice(), easy * 6);
}

TEST_F(SimAutoBuyerTest, ASealIsBoughtFirstWhenTheGoldPaysForIt) {
    CGameMode& mode = EnterBattle(0, enumDifficulty::easy);
    CGameMode::ReachedFloor() = 25;
    const Decimal price = SimAutoBuyer::SealPrice();
    CCommon::curGem = 7;
    CCommon::curGold = price - 1;
    EXPECT_FALSE(SimAutoBuyer::BuySeal());
    EXPECT_EQ(CGameMode::SealedFloor(), 0);
    EXPECT_EQ(CCommon::curGold, price - 1);

    CCommon::curGold = price + Row(0).price;
    const SimPurchases bought = SimAutoBuyer::Spend();
    EXPECT_EQ(bought.seals, 1);
    EXPECT_EQ(bought.levels, 1);  // the rest pays the cheapest level
    EXPECT_EQ(CGameMode::SealedFloor(), 20);
    EXPECT_TRUE(mode.GetFloorData(20).isSealed());
    EXPECT_FALSE(mode.GetFloorData(21).isSealed());
    EXPECT_EQ(CCommon::curGold, Decimal::Zero);
    EXPECT_EQ(CCommon::curGem, 7);

    CCommon::curGold = Decimal::Max - 1;  // 25 reached, 20 sealed: no second seal yet
    EXPECT_FALSE(SimAutoBuyer::BuySeal());
    EXPECT_EQ(CGameMode::SealedFloor(), 20);
}

TEST_F(SimAutoBuyerTest, GoldIsSavedForASealWorthNoMoreThanTenLevels) {
    EnterBattle(0, enumDifficulty::easy);
    CGameMode::ReachedFloor() = 25;
    const Decimal seal = SimAutoBuyer::SealPrice();
    ASSERT_GT(seal, Row(kGoldUnlockRow).price * 10);
    EXPECT_FALSE(SimAutoBuyer::SavesForSeal());  // levels are still cheap

    for (size_t row = 0; row < 10; ++row) Row(row).level = 200;
    CCommon::Calc();
    const size_t cheapest = 2;
    Row(cheapest).price = seal / 10 - 1;  // the seal is worth just over ten levels
    EXPECT_FALSE(SimAutoBuyer::SavesForSeal());
    Row(cheapest).price = seal / 10;
    ASSERT_TRUE(SimAutoBuyer::SavesForSeal());

    CCommon::curGold = Row(cheapest).price;
    EXPECT_FALSE(SimAutoBuyer::Spend().Any());
    EXPECT_EQ(Row(cheapest).level, Decimal(200));
    EXPECT_EQ(CCommon::curGold, Row(cheapest).price);

    CCommon::curGold = seal;
    EXPECT_EQ(SimAutoBuyer::Spend().seals, 1);
    EXPECT_EQ(CGameMode::SealedFloor(), 20);
    EXPECT_FALSE(SimAutoBuyer::SavesForSeal());  // 25 reached: no further seal is offered
}

// A short headless session, with and without the buyer, in a scratch data folder.
class SimAutoBuyerSessionTest : public SimulationTest {
  protected:
    // The report of a session and the floor its last minute line shows.
    static std::pair<std::string, int> Session(bool autoBuy) {
        SimOptions options;
        options.minutes = 4;
        options.seed = 5;
        options.autoBuy = autoBuy;
        std::ostringstream out;
        EXPECT_EQ(RunSimulation(options, out, BuildGameScene), 0) << out.str();
        const std::string report = out.str();
        const size_t line = report.find(" 4:00 game ");
        const size_t field = report.find(" floor ", line);
        if (line == std::string::npos || field == std::string::npos) return {report, 0};
        return {report, std::stoi(report.substr(field + 7))};
    }
};

TEST_F(SimAutoBuyerSessionTest, BuyingClimbsHigherThanIdling) {
    const auto [idleReport, idleFloor] = Session(false);
    const auto [buyReport, buyFloor] = Session(true);
    ASSERT_GT(idleFloor, 0) << idleReport;
    EXPECT_GT(buyFloor, idleFloor + 2) << buyReport;
    EXPECT_EQ(idleReport.find("soldier levels:"), std::string::npos);
    EXPECT_NE(buyReport.find("soldier levels: 0:"), std::string::npos) << buyReport;
}

}  // namespace
}  // namespace gs::test
