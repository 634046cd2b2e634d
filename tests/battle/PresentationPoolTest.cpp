/*
 * Checks the object pool, which hands out switched-off copies of a template before making new
 * ones. There is no separate call to give an object back: switching it off is enough. A reused
 * object has to start a fresh life at its new place, and objects destroyed by others must drop out
 * of the pool. Objects can also be given a time span, after which the pool switches them off.
 */
#include "PresentationTestWorld.h"
#include "battle/CCoinDrop.h"
#include "battle/CDamageNumber.h"
#include "battle/CObjectPool.h"
#include "engine/resources/Prefab.h"

namespace gs::test {
namespace {

class PoolTest : public PresentationTestWorld {
  protected:
    CObjectPool& pool() { return CObjectPool::Instance(); }
    const PrefabRef glyph = Resources::Load("Prefabs/Number/num_5x8_1");
    const PrefabRef bigCoin = Resources::Load("Prefabs/Gold/coin_3");
};

TEST_F(PoolTest, HandsOutOnlyInactiveObjectsAndResetsTheirLife) {
    GameObject& first = pool().GetObject(glyph, {0, 0, 0});
    // The first glyph is still active, so the pool has to make another.
    GameObject& second = pool().GetObject(glyph, {1, 0, 0});
    EXPECT_NE(&first, &second);
    Step(10);
    CDamageNumber& number = first.RequireComponent<CDamageNumber>();
    // The time counts down: ten frames take 0.33 from one second and leave about 0.67.
    EXPECT_LT(number.time, 0.7f);

    first.SetActive(false);
    GameObject& again = pool().GetObject(glyph, {2, 3, 0});
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.ActiveSelf());
    EXPECT_FLOAT_EQ(number.time, CDamageNumber::kLifeTime);
    EXPECT_EQ(again.Position(), (Vec3{2, 3, 0}));
    // Three requests, but two objects, because the third reused the first.
    EXPECT_EQ(pool().CountOf(glyph), 2u);
}

TEST_F(PoolTest, ActivationAlreadySeesTheNewPlace) {
    GameObject& coin = pool().GetObject(bigCoin, {0, 1, -5});
    Step(20);
    coin.SetActive(false);
    // The coin takes its lower limit from its position when it is activated. The pool must
    // therefore move it first, or limitY would come from the place where the last fall ended.
    pool().GetObject(bigCoin, {0.5f, -2.85f, -5});
    const CCoinDrop& drop = coin.RequireComponent<CCoinDrop>();
    EXPECT_FLOAT_EQ(drop.limitY, -2.85f);
    EXPECT_EQ(drop.position, (Vec3{0.5f, -2.85f, CCoinDrop::kDropZ}));
    EXPECT_FLOAT_EQ(drop.initForce, CCoinDrop::kInitForce);
}

TEST_F(PoolTest, ObjectsDestroyedElsewhereAreNeverHandedOut) {
    GameObject& doomed = pool().GetObject(glyph, {0, 0, 0});
    doomed.SetActive(false);
    world().Destroy(doomed);
    // The destroyed object still exists until the frame ends and is switched off, so it looks
    // free. The pool has to recognise it and pass it over.
    GameObject& sameFrame = pool().GetObject(glyph, {0, 0, 0});
    EXPECT_NE(&sameFrame, &doomed);

    sameFrame.SetActive(false);
    Step();
    // After the frame its entry is gone too, which leaves the one living glyph.
    EXPECT_EQ(pool().CountOf(glyph), 1u);
    EXPECT_EQ(&pool().GetObject(glyph, {0, 0, 0}), &sameFrame);
}

TEST_F(PoolTest, TimedObjectsAreDeactivatedOnGameTime) {
    // The last argument is the span in seconds after which the pool switches the object off.
    GameObject& timed = pool().GetObject(bigCoin, {0, 0, -5}, 0, 0.5f);
    GameObject& frozenLater = pool().GetObject(bigCoin, {1, 0, -5}, 0, 0.5f);
    GameObject& destroyed = pool().GetObject(bigCoin, {2, 0, -5}, 0, 0.2f);
    world().Destroy(destroyed);
    EXPECT_EQ(pool().PendingTimers(), 3u);

    Step(14);  // 0.47 s
    EXPECT_TRUE(timed.ActiveSelf());
    EXPECT_EQ(pool().PendingTimers(), 2u);  // the destroyed object's timer came due and went
    Step(2);                                // 0.53 s
    EXPECT_FALSE(timed.ActiveSelf());
    EXPECT_FALSE(frozenLater.ActiveSelf());
    EXPECT_EQ(pool().PendingTimers(), 0u);

    GameObject& frozen = pool().GetObject(bigCoin, {0, 0, -5}, 0, 0.5f);
    world().Time().SetTimeScale(0);
    // Two real seconds pass, but game time stands still, so the timer does not move. The 16 frames
    // after it add 0.53 s and end the span.
    Step(60);
    EXPECT_TRUE(frozen.ActiveSelf());
    world().Time().SetTimeScale(1);
    Step(16);
    EXPECT_FALSE(frozen.ActiveSelf());
}

}  // namespace
}  // namespace gs::test
