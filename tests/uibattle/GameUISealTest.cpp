/*
 * Checks the offer to seal the next twenty floors: its price, when its button shows and in which
 * colours, the pop-up behind it and the automatic purchase. OfferSeal enters a battle, raises the
 * reached floor and returns the price from SealPrice, so tests can place the gold just above, at
 * or below it. The HUD works the offer out anew as frames run, so each change of gold, gems or
 * floor needs a Refresh before it shows or buys anything.
 */
#include "BattleScreenTest.h"
#include "battle/SealRules.h"
#include "core/CCommon.h"
#include "core/CdkeyReward.h"

namespace gs::test {
namespace {

class GameUISealTest : public BattleScreenTest {
  protected:
    void TearDown() override {
        // The switch is static and would stay on for later tests, where seals would then be bought
        // unasked.
        CdkeyReward::auto_seal_toggle_bool = false;
        BattleScreenTest::TearDown();
    }

    // A battle whose reached floor stands high enough for the seal, with the HUD refreshed.
    Decimal OfferSeal(int reached = 25) {
        EnterHud();
        // The sealed floor is still 0 here, so the offer is for floors 0 to 20 and the price is
        // that of floor 20.
        CGameMode::ReachedFloor() = reached;
        return SealPrice(*CGameMode::instance, CGameMode::SealedFloor(), CCommon::difficulty);
    }
};

TEST_F(GameUISealTest, PriceFollowsTheFloorTwentyUpAndTheDifficulty) {
    EnterHud(0, enumDifficulty::hard);
    const CGameMode& battle = *CGameMode::instance;
    // With 40 floors sealed the price is taken from the monsters twenty floors up, on floor 60.
    const Decimal level = battle.GetMonsterLevelByFloor(60);
    // Difficulty multiplies the base of 2000 coin drops by 6 on hard, by 3 on normal (6000) and by
    // 1 on easy.
    EXPECT_EQ(SealPrice(battle, 40, enumDifficulty::hard),
              CGameMode::GetCoinDropByLevel(level) * Decimal(2000) * Decimal(6));
    EXPECT_EQ(SealPrice(battle, 40, enumDifficulty::normal),
              CGameMode::GetCoinDropByLevel(level) * Decimal(6000));
    EXPECT_EQ(SealPrice(battle, 40, enumDifficulty::easy),
              CGameMode::GetCoinDropByLevel(level) * Decimal(2000));
}

TEST_F(GameUISealTest, ButtonShowsItsFloorsAndPriceOnceOffered) {
    EnterHud();
    EXPECT_FALSE(Shown("SealBtn"));  // reached 1
    const Decimal price = OfferSeal();
    // One coin more than the price is the least that counts as enough.
    CCommon::curGold = price + Decimal(1);
    Refresh();
    ASSERT_TRUE(Shown("SealBtn"));
    EXPECT_EQ(Text("SealBtn/Floors"), "0 > 20");
    EXPECT_EQ(Text("SealBtn/Price/Amount"), CCommon::NumberToString(price));
    EXPECT_EQ(ColorOf("SealBtn/Floors"), kWhite);
    EXPECT_EQ(ColorOf("SealBtn/Price/Amount"), kWhite);
    EXPECT_EQ(ColorOf("SealBtn/Label"), (Color{0, 0, 0, 1}));
    EXPECT_TRUE(Button("SealBtn").Interactable());
}

TEST_F(GameUISealTest, GoldEqualToThePriceIsNotEnoughButTheButtonStaysEnabled) {
    const Decimal price = OfferSeal();
    for (const Decimal& gold : {price, price - Decimal(1), Decimal(0)}) {
        CCommon::curGold = gold;
        Refresh();
        EXPECT_EQ(ColorOf("SealBtn/Floors"), kRed) << gold;
        EXPECT_EQ(ColorOf("SealBtn/Price/Amount"), kRed) << gold;
        EXPECT_TRUE(Button("SealBtn").Interactable()) << gold;
    }
}

TEST_F(GameUISealTest, ButtonHiddenWhenTheNextTwentyFloorsReachTheBossOrInBossTowers) {
    EnterHud(0, enumDifficulty::easy, 29);  // tower 0 has 50 floors: 29 + 21 is the boss floor
    // The reached floor is put as high as it goes, so the nearness of the boss floor is what hides
    // the button and not a lack of progress.
    CGameMode::ReachedFloor() = 50;
    Refresh();
    EXPECT_FALSE(Shown("SealBtn"));

    CModeControl::instance->Set("MinimapMode");
    EnterHud(7, enumDifficulty::normal);
    CGameMode::ReachedFloor() = 22;
    Refresh();
    EXPECT_FALSE(Shown("SealBtn"));
}

TEST_F(GameUISealTest, PressingTheButtonOpensTheSealPopUpWithItsFloorsAndPrice) {
    const Decimal price = OfferSeal();
    // The button appears only in a refresh, so without this there would be nothing to press.
    Refresh();
    ASSERT_TRUE(Press("SealBtn").ok);
    EXPECT_TRUE(Shown("GamePops(Clone)/SealPop"));
    EXPECT_EQ(Text("GamePops(Clone)/SealPop/Wnd/Info"), "0 > 20");
    EXPECT_EQ(Text("GamePops(Clone)/SealPop/Wnd/Price"), CCommon::NumberToString(price));
}

// The automatic seal buys through the pop-up's confirm step: gold above the price and five gems.
TEST_F(GameUISealTest, AutomaticSealNeedsFiveGemsAndGoldAboveThePrice) {
    const Decimal price = OfferSeal();
    CdkeyReward::auto_seal_toggle_bool = true;
    CCommon::boostExpTime = 100;  // running: no gems go to renew it
    CCommon::curGold = price + Decimal(1);
    // One gem short with enough gold: the gems alone hold the seal back.
    CCommon::curGem = 4;
    Refresh();
    EXPECT_EQ(CGameMode::SealedFloor(), 0);

    CCommon::curGem = 5;
    CCommon::curGold = price;  // gold equal to the price does not seal
    Refresh();
    EXPECT_EQ(CGameMode::SealedFloor(), 0);

    // Both conditions hold now. The seal takes all five gems and the exact price, so price + 1
    // leaves one coin.
    CCommon::curGold = price + Decimal(1);
    Refresh();
    EXPECT_EQ(CGameMode::SealedFloor(), 20);
    EXPECT_EQ(CCommon::curGem, 0);
    EXPECT_EQ(CCommon::curGold, Decimal(1));
    EXPECT_FALSE(Shown("GamePops(Clone)/SealPop"));
}

}  // namespace
}  // namespace gs::test
