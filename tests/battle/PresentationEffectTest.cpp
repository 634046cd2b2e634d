/*
 * Follows visual effects from creation to retirement. The manager takes an object from the pool,
 * places it under the requested parent and hands it back, and a component on the object later
 * switches it off, which makes it free for reuse. Spans are measured by stepping frames, 30 to a
 * second, so a test usually looks just before and just after the expected moment.
 */
#include "PresentationTestWorld.h"
#include "battle/CEffectManager.h"
#include "battle/CInactiveTimer.h"
#include "battle/CMoveAtoB.h"
#include "battle/CObjectPool.h"

namespace gs::test {
namespace {

class EffectTest : public PresentationTestWorld {
  protected:
    CEffectManager& effects() { return CEffectManager::Instance(); }
};

TEST_F(EffectTest, EveryFixedEffectPlaysWhereAskedAndRetiresItself) {
    GameObject& parent = world().CreateObject("floor");
    // Walks the enum by number, which needs its values to run from 0 up to max without gaps.
    for (int id = 0; id < static_cast<int>(enumEffect::max); ++id) {
        GameObject& effect =
            effects().Create(static_cast<enumEffect>(id), {1, 2, -9}, {2, 2, 1}, &parent);
        EXPECT_EQ(effect.Position(), (Vec3{1, 2, -9})) << id;
        EXPECT_EQ(effect.LocalScale(), (Vec2{2, 2})) << id;
        EXPECT_EQ(effect.Parent(), &parent) << id;
        ASSERT_NE(effect.GetComponent<CInactiveTimer>(), nullptr) << id;
    }
    // 31 frames are 1.03 s, just past the end of the longest one.
    Step(31);  // the longest fixed effect lasts 1 s
    for (GameObject* child : parent.Children()) EXPECT_FALSE(child->ActiveSelf()) << child->Name();
}

TEST_F(EffectTest, EffectsByNameLoadOnceAndTakeTheGivenParentOrNone) {
    GameObject& hero = world().CreateObject("hero");
    GameObject* aura =
        effects().Create("Prefabs/Eft/eftPrefab_aura_red", {0, 0, 0}, {1, 1, 1}, &hero);
    ASSERT_NE(aura, nullptr);
    EXPECT_EQ(aura->Parent(), &hero);
    // Switching it off frees it for the next request. That one names no parent, so the reused
    // object must also be detached from the hero.
    aura->SetActive(false);
    GameObject* again = effects().Create("Prefabs/Eft/eftPrefab_aura_red", {3, 0, 0}, {1, 1, 1});
    EXPECT_EQ(again, aura);
    EXPECT_EQ(again->Parent(), nullptr);
    EXPECT_EQ(again->Position(), (Vec3{3, 0, 0}));
}

TEST_F(EffectTest, EffectWithoutATemplateIsLoggedOnceAndShowsNothing) {
    EXPECT_EQ(effects().Create("Prefabs/Eft/no_such_effect", {0, 0, 0}, {1, 1, 1}), nullptr);
    // The second failure adds no log line, so a missing effect requested again and again does not
    // flood the log.
    EXPECT_EQ(effects().Create("Prefabs/Eft/no_such_effect", {0, 0, 0}, {1, 1, 1}), nullptr);
    const std::vector<std::string> lines = Log::All();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Prefabs/Eft/no_such_effect"), std::string::npos);
}

TEST_F(EffectTest, InactiveTimerGivesEveryLifeItsFullSpan) {
    GameObject& object = world().CreateObject("effect");
    // Switched off first, so the span is set before activation starts the timer.
    object.SetActive(false);
    object.AddComponent<CInactiveTimer>().inactiveTimer = 0.5f;
    object.SetActive(true);
    Step(10);
    object.SetActive(false);
    object.SetActive(true);
    Step(10);  // 0.67 s after the first activation: the first life's call was dropped
    EXPECT_TRUE(object.ActiveSelf());
    // 16 frames into the second life, 0.53 s, so its own half second is over.
    Step(6);
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(EffectTest, MoveAtoBRetiresTwoSecondsAfterArrivingOrLosingItsTarget) {
    GameObject& target = world().CreateObject("target");
    target.SetPosition({1, 0, 0});
    GameObject& mover = world().CreateObject("mover");
    CMoveAtoB& watch = mover.AddComponent<CMoveAtoB>();
    watch.SetTarget(&target);
    Step(10);
    EXPECT_TRUE(watch.active);
    // 0.05 short of the target already counts as arrived. The test moves the object by hand, since
    // this component just watches the distance.
    mover.SetPosition({0.95f, 0, 0});
    Step();
    EXPECT_FALSE(watch.active);
    // Together with the frame of arrival this makes 60, right at the two seconds. The two frames
    // after it leave no doubt.
    Step(59);
    EXPECT_TRUE(mover.ActiveSelf());
    Step(2);
    EXPECT_FALSE(mover.ActiveSelf());

    mover.SetActive(true);  // reused: it watches only once
    Step(90);
    EXPECT_TRUE(mover.ActiveSelf());

    GameObject& lost = world().CreateObject("lost");
    CMoveAtoB& orphan = lost.AddComponent<CMoveAtoB>();
    orphan.SetTarget(&target);
    world().Destroy(target);
    // Destroying takes effect at the end of a frame, so the loss can be noticed in the second one.
    Step(2);
    EXPECT_FALSE(orphan.active);
    Step(61);
    EXPECT_FALSE(lost.ActiveSelf());
}

}  // namespace
}  // namespace gs::test
