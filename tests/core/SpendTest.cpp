/*
 * Exercises the gem shop and the boosts through CCommon's static state: a test sets balances and
 * timers, calls a purchase and reads the same statics back. The first test runs a table of wallets
 * before and after a purchase, and looks at the stored gem total to tell a saved purchase from a
 * refused one. The others cover the gold price as floors are cleared, the cap at the largest
 * Decimal, the limits of the speed factor and a reload from saved data. Since the statics outlive
 * a call, values set early in a test still count later in it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "core/CCommon.h"
#include "core/EconomyTestSupport.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Log.h"

namespace gs::test {
namespace {

using SpendTest = EconomyTest;

// Amounts are written as text so that no float literal rounds them before they become a Decimal.
Decimal D(const char* text) { return Decimal::Parse(text); }

// The gem total of the last save, -1 when nothing was saved.
int SavedGems() { return PlayerPrefs::GetInt("GEM_TOTAL", -1); }

// Serves as both the start state and the expected one. Fields are filled by position and the rest
// take these defaults, so {9} as an expected wallet means 9 gems, no gold, stopped timers and
// factor 2, not "unchanged".
struct Wallet {
    int gems = 0;
    const char* gold = "0";
    float exp = 0;
    float speed = 0;
    // A case that sets the fairy timer has to repeat this 2, because the fields are filled in
    // order.
    float multi = 2;
    float fairy = 0;
};

struct PurchaseCase {
    const char* name;
    Wallet before;
    std::function<void()> buy;
    Wallet after;
    // A refused purchase must not write GEM_TOTAL, so false here means SavedGems() still gives -1.
    bool saved;
};

// Sets all six values, so nothing a previous case left behind reaches the next one.
void Fill(const Wallet& w) {
    CCommon::curGem = w.gems;
    CCommon::curGold = D(w.gold);
    CCommon::boostExpTime = w.exp;
    CCommon::boostSpeedTime = w.speed;
    CCommon::boostSpeedTimeMulti = w.multi;
    CCommon::boostFairyTime = w.fairy;
}

// Prices are tried at the exact amount and one gem below. The two paid timers differ: the exp
// boost replaces a timer of -0.1 with 1800, while the auto fairy adds to it, -0.02 + 3600 =
// 3599.98. A boost with any time left, even 0.5, refuses a second purchase without taking gems.
TEST_F(SpendTest, PurchasesPayAndGrantExactlyOrChangeNothing) {
    const PurchaseCase cases[] = {
        {"gold with exactly 10 gems", {10}, CCommon::BuyGold, {0, "1000000"}, true},
        {"gold with 9 gems", {9}, CCommon::BuyGold, {9}, false},
        {"gold adds to what is held", {25, "0.5"}, CCommon::BuyGold, {15, "1000000.5"}, true},
        {"exp boost", {10}, CCommon::BuyExpBoost, {0, "0", 1800}, true},
        {"exp boost with 9 gems", {9}, CCommon::BuyExpBoost, {9}, false},
        {"exp boost while one runs", {50, "0", 0.5f}, CCommon::BuyExpBoost, {50, "0", 0.5f}, false},
        {"exp boost just run out", {50, "0", -0.1f}, CCommon::BuyExpBoost, {40, "0", 1800}, true},
        {"speed boost costs nothing",
         {0},
         [] { CCommon::BuyTimeBoost(3); },
         {0, "0", 0, 3600, 3},
         true},
        {"speed boost while one runs, other factor",
         {5, "0", 0, 12, 2},
         [] { CCommon::BuyTimeBoost(4); },
         {5, "0", 0, 12, 2},
         false},
        {"speed boost of factor 0", {0}, [] { CCommon::BuyTimeBoost(0); }, {0}, false},
        {"speed boost of factor 1e9", {0}, [] { CCommon::BuyTimeBoost(1e9f); }, {0}, false},
        {"speed boost of no number",
         {0},
         [] { CCommon::BuyTimeBoost(std::numeric_limits<float>::quiet_NaN()); },
         {0},
         false},
        {"auto fairy adds to a timer slightly below 0",
         {30, "0", 0, 0, 2, -0.02f},
         CCommon::BuyAutoFairy,
         {0, "0", 0, 0, 2, 3599.98f},
         true},
        {"auto fairy with 29 gems", {29}, CCommon::BuyAutoFairy, {29}, false},
        {"auto fairy while it runs",
         {100, "0", 0, 0, 2, 1},
         CCommon::BuyAutoFairy,
         {100, "0", 0, 0, 2, 1},
         false},
    };
    for (const PurchaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this a refused purchase would read the gem total saved by an earlier case
        // instead of -1.
        PlayerPrefs::DeleteAll();
        Fill(c.before);
        c.buy();
        EXPECT_EQ(CCommon::curGem, c.after.gems);
        EXPECT_EQ(CCommon::curGold, D(c.after.gold));
        // The float comparison allows 4 representable steps, enough for rounding in -0.02 + 3600,
        // while 1799.9 in place of 1800 would still fail.
        EXPECT_FLOAT_EQ(CCommon::boostExpTime, c.after.exp);
        EXPECT_FLOAT_EQ(CCommon::boostSpeedTime, c.after.speed);
        EXPECT_FLOAT_EQ(CCommon::boostSpeedTimeMulti, c.after.multi);
        EXPECT_FLOAT_EQ(CCommon::boostFairyTime, c.after.fairy);
        // The free speed boost saves a total of 0, which is why "nothing saved" is -1 and not 0.
        EXPECT_EQ(SavedGems(), c.saved ? c.after.gems : -1);
    }
}

// With F the sum of cleared floors, the value is 1000000 x (1 + F x F / 10). Floors are added
// before squaring: 3 and 2 give 25, not 9 + 4.
TEST_F(SpendTest, GoldPurchaseGrowsWithTheSquareOfClearedFloors) {
    struct Case {
        int floorsTower0, floorsTower6Hard;
        const char* value;
    };
    const Case cases[] = {
        {0, 0, "1000000"},         {10, 0, "11000000"},  // 1000000 x (1 + 100/10)
        {3, 2, "3500000"},                               // F = 5: 1000000 x 3.5
        {7, 0, "5900000"},                               // F = 7: 1 + 4.9
        {150, 250, "16001000000"},                       // F = 400
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        CCommon::maxFloor[0][0] = c.floorsTower0;
        CCommon::maxFloor[2][6] = c.floorsTower6Hard;
        EXPECT_EQ(CCommon::GetGoldBuyValue(), D(c.value));
    }
    // The loop left 150 and 250 here, so both are set again: F = 10 gives 11000000, which the
    // purchase must grant instead of the base value.
    CCommon::maxFloor[0][0] = 10;
    CCommon::maxFloor[2][6] = 0;
    CCommon::curGem = 10;
    CCommon::BuyGold();
    EXPECT_EQ(CCommon::curGold, D("11000000"));
}

// A base value already at the maximum stays there when the floor factor of 11 is applied, rather
// than overflowing.
TEST_F(SpendTest, GoldHeldAtTheLargestNumberStaysThereAndIsLogged) {
    CCommon::goldBuyValue = Decimal::Max;
    CCommon::maxFloor[0][0] = 10;
    EXPECT_EQ(CCommon::GetGoldBuyValue(), Decimal::Max);

    // The 10 floors still count, so this purchase adds 11000000 to a balance only 5 below the
    // maximum. The gems are spent although the gold is capped.
    CCommon::goldBuyValue = 1000000;
    CCommon::curGold = Decimal::Max - Decimal(5);
    CCommon::curGem = 10;
    CCommon::BuyGold();
    EXPECT_EQ(CCommon::curGold, Decimal::Max);
    EXPECT_EQ(CCommon::curGem, 0);
    // A price equal to the largest number is refused even though the gold held equals it.
    EXPECT_FALSE(CCommon::CanAfford(CCommon::curGold));
    const auto lines = Log::Take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("curGold"), std::string::npos);
}

TEST_F(SpendTest, SpeedChangeSetsTheBoostFactorWithoutSaving) {
    CCommon::SpeedChange(3);
    EXPECT_FLOAT_EQ(CCommon::boostSpeedTimeMulti, 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("save04"));
    // Factors outside the playable range (1 to 10) are refused, each with a log line.
    for (int refused : {0, -4, 11, 2147483647}) CCommon::SpeedChange(refused);
    // Still 3: a refused factor is not clamped to 1 or 10.
    EXPECT_FLOAT_EQ(CCommon::boostSpeedTimeMulti, 3);
    EXPECT_EQ(Log::Take().size(), 4u);
}

TEST_F(SpendTest, BoostPurchasesAreKeptAcrossARestart) {
    CCommon::curGem = 40;
    CCommon::BuyAutoFairy();
    CCommon::BuyTimeBoost(3);
    // Clears the statics, so the values checked below can only come from what the purchases saved
    // themselves. The fairy costs 30 of the 40 gems and the speed boost nothing.
    CCommon::ResetState();
    CCommon::SetDefault();
    CCommon::Load();
    EXPECT_EQ(CCommon::curGem, 10);
    EXPECT_FLOAT_EQ(CCommon::boostFairyTime, 3600);
    EXPECT_FLOAT_EQ(CCommon::boostSpeedTime, 3600);
    EXPECT_FLOAT_EQ(CCommon::boostSpeedTimeMulti, 3);
}

}  // namespace
}  // namespace gs::test
