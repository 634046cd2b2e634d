/*
 * Drops gold and gems through the item manager and follows them from the split into coins, through
 * the bounce, to the credit in CCommon. The helpers find coins and digits by looking for active
 * objects in the world, so a collected coin, which is merely deactivated, no longer counts. Time
 * moves in steps of a thirtieth of a second, and a drop waits between five and six seconds before
 * it is credited. Step counts in the tests are chosen around that window.
 */
#include <cmath>
#include <limits>

#include "PresentationTestWorld.h"
#include "battle/CCoinDrop.h"
#include "battle/CDamageNumber.h"
#include "battle/CDamageNumberManager.h"
#include "battle/CItemManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SpriteRenderer.h"

namespace gs::test {
namespace {

class CoinTest : public PresentationTestWorld {
  protected:
    CItemManager& items() { return CItemManager::Instance(); }

    std::vector<CCoinDrop*> Coins(std::string_view path) const {
        std::vector<CCoinDrop*> coins;
        for (GameObject* object : ActiveClones(path))
            coins.push_back(object->GetComponent<CCoinDrop>());
        return coins;
    }
    size_t AllActiveCoins() const {
        size_t count = 0;
        // The bound is inclusive because the gem's template sits in the same table as the coins,
        // at index kGem.
        for (size_t kind = 0; kind <= CItemManager::kGem; ++kind)
            count += Coins(CItemManager::kTemplatePaths[kind]).size();
        return count;
    }
    size_t ActiveGlyphs() const {
        size_t count = 0;
        // Each digit of a shown number is a root object of its own, so "299" counts as three.
        for (GameObject* root : world().Roots()) {
            count += root->ActiveSelf() && root->GetComponent<CDamageNumber>() != nullptr ? 1 : 0;
        }
        return count;
    }
};

TEST_F(CoinTest, DropValueIsSplitOverCoinsOfTheRightKind) {
    struct Case {
        int value;
        enumDifficulty difficulty;
        int goldSkill;
        size_t kind;
        size_t count;
        Decimal each;
    };
    // Count times `each` gives the whole value after the factors: 100 on normal is 2 x 150 = 300,
    // 100 on hard is 3 x 200 = 600, and 200 with a gold skill of 50 is 2 x 150 = 300.
    const Case cases[] = {
        {299, enumDifficulty::easy, 0, 0, 1, 299},
        {600, enumDifficulty::easy, 0, 0, 3, 200},
        {1200, enumDifficulty::easy, 0, 1, 1, 1200},
        {1'000'000, enumDifficulty::easy, 0, 3, 1, 1'000'000},
        {100, enumDifficulty::normal, 0, 0, 2, 150},
        {100, enumDifficulty::hard, 0, 0, 3, 200},
        {200, enumDifficulty::easy, 50, 0, 2, 150},
    };
    for (const Case& c : cases) {
        // Both factors are static and outlive a row, so each row sets them again, even to their
        // neutral values.
        CCommon::difficulty = c.difficulty;
        CCommon::passiveSkillCodeValue["gold"] = c.goldSkill;
        items().CreateGold({0.5f, -4.75f, 0}, c.value);
        const std::vector<CCoinDrop*> coins = Coins(CItemManager::kTemplatePaths[c.kind]);
        EXPECT_EQ(coins.size(), c.count) << c.value;
        // Counting all kinds as well shows that no coin of another kind was dropped beside the
        // expected ones.
        EXPECT_EQ(AllActiveCoins(), c.count) << c.value;
        for (CCoinDrop* coin : coins) {
            EXPECT_EQ(coin->gold, c.each) << c.value;
            EXPECT_EQ(coin->Owner().Position(), (Vec3{0.5f, -4.75f, CItemManager::kCoinZ}));
            // Deactivating the coins empties the count for the next row, as all rows share one
            // world.
            coin->Owner().SetActive(false);
        }
    }
}

TEST_F(CoinTest, GoldFarFromTheViewIsCreditedAtOnce) {
    AddCamera(0);
    // 6.5 above and 6.5 below the view are both too far, so 500 + 250 is credited without a coin
    // or a number. At 5.9 the same 500 falls as two coins instead.
    items().CreateGold({0, 6.5f, 0}, 500);
    items().CreateGold({0, -6.5f, 0}, 250);
    EXPECT_EQ(CCommon::curGold, Decimal(750));
    EXPECT_EQ(AllActiveCoins(), 0u);
    EXPECT_EQ(ActiveGlyphs(), 0u);
    items().CreateGold({0, 5.9f, 0}, 500);
    EXPECT_EQ(AllActiveCoins(), 2u);
}

TEST_F(CoinTest, CoinIsCollectedIntoGoldFiveToSixSecondsAfterTheDrop) {
    items().CreateGold({0, -4.75f, 0}, 299);
    // The reference stays usable after the coin is collected, because the object is switched off
    // and not destroyed.
    CCoinDrop& coin = *Coins("Prefabs/Gold/coin_0").at(0);
    Step(149);  // 4.97 s
    EXPECT_EQ(CCommon::curGold, Decimal(0));
    EXPECT_TRUE(coin.Owner().ActiveSelf());
    Step(32);  // 6.03 s
    EXPECT_EQ(CCommon::curGold, Decimal(299));
    EXPECT_FALSE(coin.Owner().ActiveSelf());
    EXPECT_EQ(sounds_.CountOf("Sound/sfxPrefab_getGold"), 1u);
    EXPECT_EQ(ActiveGlyphs(), 3u);  // "299" in yellow
    for (GameObject* root : world().Roots()) {
        if (root->ActiveSelf() && root->GetComponent<CDamageNumber>() != nullptr) {
            // This is a copy, so forcing its alpha to 1 for the comparison leaves the renderer's
            // own colour as it is.
            Color shown = root->RequireComponent<SpriteRenderer>().color;
            shown.a = 1;  // fading
            EXPECT_EQ(shown, CDamageNumberManager::kCollected);
        }
    }
    coin.Get();  // collecting a collected coin pays nothing more
    EXPECT_EQ(CCommon::curGold, Decimal(299));
}

TEST_F(CoinTest, SmallCoinsBounceLowerEachTimeAndBigOnesLieStill) {
    // The values pick the templates: 100 falls as coin_0, which bounces, and 1 000 000 as coin_3,
    // which lies still.
    items().CreateGold({0, 1, 0}, 100);
    items().CreateGold({0, 1, 0}, 1'000'000);
    CCoinDrop& small = *Coins("Prefabs/Gold/coin_0").at(0);
    CCoinDrop& big = *Coins("Prefabs/Gold/coin_3").at(0);

    std::vector<float> peaks;
    float highest = 1;
    bool rising = true;
    float previous = 1;
    // 120 frames are 4 s, short of the earliest collection at 5 s, so both coins are still there
    // when the loop ends.
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        const float y = small.Owner().Position().y;
        EXPECT_GE(y, 1.0f);
        EXPECT_LE(std::abs(small.Owner().Position().x), CCoinDrop::kWallX + 0.1f);
        // A peak is noted on the first frame that is lower than the one before. For heights 1.2,
        // 1.3, 1.25 the hop is stored as 0.3, measured from the drop height of 1.
        if (rising && y < previous) {
            if (highest - 1 > 1e-4f)
                peaks.push_back(highest - 1);  // smaller hops drown in float rounding
            rising = false;
        }
        if (!rising && y > previous) rising = true;
        // While the coin falls the maximum is reset to the ground, so the next hop is measured by
        // itself and not against the higher one before it.
        highest = rising ? y : 1;
        previous = y;
    }
    // Without this check an empty or single-entry list would pass the comparison below unnoticed.
    ASSERT_GE(peaks.size(), 3u);
    for (size_t i = 1; i < peaks.size(); ++i) EXPECT_LT(peaks[i], peaks[i - 1]);
    EXPECT_LT(small.initForce, CCoinDrop::kBounceStop);
    EXPECT_EQ(small.deltaX, 0);

    EXPECT_FLOAT_EQ(big.Owner().Position().y, 1);
    EXPECT_EQ(big.deltaX, 0);
    const Vec3 resting = big.Owner().Position();
    Step(10);
    EXPECT_EQ(big.Owner().Position(), resting);
}

TEST_F(CoinTest, CoinsFreezeWhileTheTimeScaleIsZero) {
    items().CreateGold({0, 0, 0}, 100);
    CCoinDrop& coin = *Coins("Prefabs/Gold/coin_0").at(0);
    Step(2);
    world().Time().SetTimeScale(0);
    Step();
    const Vec3 frozen = coin.Owner().Position();
    EXPECT_GT(frozen.y, 0);  // in the air
    // 300 steps would be 10 s at normal speed, longer than the longest wait. Gold still at 0 shows
    // that the countdown stands still along with the movement.
    Step(300);
    EXPECT_EQ(coin.Owner().Position(), frozen);
    EXPECT_EQ(CCommon::curGold, Decimal(0));
    world().Time().SetTimeScale(1);
    Step(200);
    EXPECT_EQ(CCommon::curGold, Decimal(100));
}

TEST_F(CoinTest, GemIsCollectedIntoGemsAndSaved) {
    // With the prefs emptied first, the key found at the end must have been written during this
    // test.
    PlayerPrefs::DeleteAll();
    CCommon::curGem = 4;
    items().CreateGem({1, -2.85f, 0});
    const std::vector<CCoinDrop*> gems = Coins("Prefabs/Gold/gem");
    ASSERT_EQ(gems.size(), 1u);
    EXPECT_EQ(gems[0]->gold, Decimal(1));
    EXPECT_EQ(gems[0]->Owner().Position(), (Vec3{1, -2.85f, CItemManager::kGemZ}));
    EXPECT_EQ(sounds_.CountOf("Sound/sfxPrefab_dropTicket"), 1u);

    Step(185);
    EXPECT_EQ(CCommon::curGem, 5);
    EXPECT_EQ(CCommon::curGold, Decimal(0));
    EXPECT_EQ(sounds_.CountOf("Sound/sfxPrefab_getTicket"), 1u);
    EXPECT_TRUE(PlayerPrefs::HasKey("save04"));
}

TEST_F(CoinTest, BoughtCurrencyDropsAtTheView) {
    AddCamera(0).SetPosition({0.4f, 0, -10});
    items().CalcBuyGoldData();
    // The hundred coins carry 100 000 each, which adds up to the full 10 000 000. They take their
    // x from the camera, here 0.4, and their height from a constant.
    items().BuyGold();  // 10 000 000: n = 100 001 → 10 000 → 1 000 → 100 coins of kind 3
    const std::vector<CCoinDrop*> coins = Coins("Prefabs/Gold/coin_3");
    ASSERT_EQ(coins.size(), 100u);
    EXPECT_EQ(coins[0]->gold, Decimal(100'000));
    EXPECT_EQ(coins[0]->Owner().Position(),
              (Vec3{0.4f, CItemManager::kBuyDropY, CItemManager::kCoinZ}));
    items().BuyGem(2);
    EXPECT_EQ(Coins("Prefabs/Gold/gem").size(), 2u);
}

TEST_F(CoinTest, GoldHeldAtTheLargestNumberInsteadOfOverflowing) {
    CCommon::curGold = Decimal::Max;
    CItemManager::AddGold(1000);
    EXPECT_EQ(CCommon::curGold, Decimal::Max);
    // Adding to the largest int would be undefined behaviour, so the sum has to be limited before
    // it is formed.
    CCommon::curGem = std::numeric_limits<int>::max();
    CItemManager::AddGems(3);
    EXPECT_EQ(CCommon::curGem, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace gs::test
