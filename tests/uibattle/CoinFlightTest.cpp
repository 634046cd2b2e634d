/*
 * Follows a collected coin or gem from the spot where it lay to its counter in the HUD. A test
 * creates a drop, collects it after one frame and then compares the flying sprite with the
 * counter's icon in the coordinates of the flight layer. Frames are stepped in small numbers
 * because a flight lasts only 0.65 seconds.
 */
#include "BattleScreenTest.h"
#include "battle/CCoinDrop.h"
#include "battle/CItemManager.h"
#include "engine/ui/UiSpace.h"
#include "ui/battle/CHudCoinFlight.h"

namespace gs::test {
namespace {

class CoinFlightTest : public BattleScreenTest {
  protected:
    CHudCoinFlight& Flights() { return *Hud("CoinFlights").GetComponent<CHudCoinFlight>(); }
    // The collected drop's last frame on the ground, then the frame it is collected in.
    CCoinDrop& DropAndCollect(bool gem) {
        // The new drop is found by comparing the tagged objects before and after its creation.
        // Gems carry the same tag as coins, so one search serves both.
        std::vector<GameObject*> before = GetWorld().FindObjectsWithTag(NameId("Gold"));
        if (gem) {
            CItemManager::Instance().CreateGem({0.5f, -4.75f, 0});
        } else {
            CItemManager::Instance().CreateGold({0.5f, -4.75f, 0}, 100);
        }
        CCoinDrop* made = nullptr;
        for (GameObject* object : GetWorld().FindObjectsWithTag(NameId("Gold"))) {
            if (std::find(before.begin(), before.end(), object) == before.end())
                made = object->GetComponent<CCoinDrop>();
        }
        EXPECT_NE(made, nullptr);
        Step(1);
        made->Get();
        return *made;
    }
    // Children that are switched off are not in flight and are skipped.
    std::vector<GameObject*> FlyingSprites() {
        std::vector<GameObject*> flying;
        for (GameObject* child : Hud("CoinFlights").Children()) {
            if (child->ActiveSelf()) flying.push_back(child);
        }
        return flying;
    }
    // Brings sprites and counter icons into one coordinate space, without which their distance
    // would mean nothing.
    PointF InFlights(const GameObject& object) {
        return PlacementIn(Hud("CoinFlights"), object).position;
    }
};

TEST_F(CoinFlightTest, CollectedCoinFliesFromWhereItLayIntoTheGoldCounter) {
    EnterHud();
    CCommon::isClear = true;  // the battle stands still: no other coins drop
    Step(1);
    // Other coins may already be in the air, so later counts are measured against this number.
    const size_t flyingBefore = Flights().FlyingCount();
    DropAndCollect(false);
    Step(1);
    ASSERT_EQ(Flights().FlyingCount(), flyingBefore + 1);
    const PointF start = InFlights(*FlyingSprites().back());
    EXPECT_LT(start.y, -200.0f);  // from the first floor, low on the screen
    Step(18);                     // most of its 0.65 s flight
    ASSERT_FALSE(FlyingSprites().empty());
    const PointF target = InFlights(Hud("Money/Gold/Icon"));
    const PointF late = InFlights(*FlyingSprites().back());
    // The horizontal and vertical distances are added, so the sprite must be within 60 units in
    // total.
    EXPECT_LT(std::abs(late.x - target.x) + std::abs(late.y - target.y), 60.0f);
    // Runs until the coin lands, with a limit of 30 frames so that a stuck flight fails the next
    // check and does not hang the test.
    for (int frame = 0; frame < 30 && Flights().FlyingCount() > flyingBefore; ++frame) Step(1);
    ASSERT_EQ(Flights().FlyingCount(), flyingBefore);
    // Read in the very frame of landing, since ten frames later the icon is back at its normal
    // size.
    EXPECT_GT(Hud("Money/Gold/Icon").LocalScale().x, 1.0f);  // the counter's icon bounces
    Step(10);
    EXPECT_FLOAT_EQ(Hud("Money/Gold/Icon").LocalScale().x, 1.0f);
}

TEST_F(CoinFlightTest, CollectedGemFliesIntoTheGemCounter) {
    EnterHud();
    CCommon::isClear = true;
    Step(1);
    DropAndCollect(true);
    Step(1);
    // The last child is taken as the new flight, and its sprite name confirms that it is the gem.
    const std::vector<GameObject*> flying = FlyingSprites();
    ASSERT_FALSE(flying.empty());
    EXPECT_EQ(flying.back()->RequireComponent<UISprite>().sprite, "gem");
    Step(18);
    const PointF target = InFlights(Hud("Money/Gems/Icon"));
    const PointF late = InFlights(*FlyingSprites().back());
    EXPECT_LT(std::abs(late.x - target.x) + std::abs(late.y - target.y), 60.0f);
}

}  // namespace
}  // namespace gs::test
