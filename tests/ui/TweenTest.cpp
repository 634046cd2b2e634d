/*
 * Checks how tweens run over time: direction, delay, time scale, looping and the finished
 * callback. A tween keeps a factor between 0 and 1, moves it a little at each world step, and maps
 * it through its curve onto the object. With 12 steps for the whole way, expected factors are
 * plain twelfths. Playing in either direction goes on from the present factor and does not start
 * over.
 */
#include <gtest/gtest.h>

#include "engine/ui/UITweens.h"
#include "ui/UiTestSupport.h"

namespace gs::test {
namespace {

// A scale tween of 0.4 s (12 fixed frames) from 0 to 1, linear.
struct TweenTest : UiWorld {
    GameObject& panel = Object("Panel");
    UITweenScale& grow = panel.AddComponent<UITweenScale>();
    int finished = 0;

    TweenTest() {
        grow.from = {0, 0};
        grow.to = {1, 1};
        grow.duration = 0.4f;
        grow.onFinished.Add([this] { ++finished; });
    }
};

TEST_F(TweenTest, ForwardReachesTheEndOnTimeAndFinishesOnce) {
    grow.PlayForward();
    EXPECT_EQ(panel.LocalScale(), (Vec2{0, 0})) << "shown at its start at once";
    world.StepFixed(6);
    EXPECT_NEAR(panel.LocalScale().x, 0.5f, 1e-4f);
    EXPECT_EQ(finished, 0);
    world.StepFixed(6);
    EXPECT_EQ(panel.LocalScale(), (Vec2{1, 1}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(grow.IsPlaying());
    // Further steps after the end must not run the callback again.
    world.StepFixed(10);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, ReverseRunsBackFromWhereItStands) {
    grow.PlayForward();
    world.StepFixed(3);  // a quarter of the way
    grow.PlayReverse();
    // The factor stood at 3/12, so two steps back leave 1/12 and one more reaches 0. A restart
    // from the end would leave it far higher.
    world.StepFixed(2);
    EXPECT_NEAR(grow.Factor(), 1.0f / 12, 1e-4f);
    world.StepFixed(1);
    EXPECT_EQ(panel.LocalScale(), (Vec2{0, 0}));
    EXPECT_EQ(finished, 1) << "a reverse play finishes at the start";
}

TEST_F(TweenTest, RealTimeTweensRunWhileTheGameIsFrozen) {
    // The tween ignores the time scale unless told otherwise, so it runs its 12 steps even at
    // scale 0.
    world.Time().SetTimeScale(0);
    grow.PlayForward();
    world.StepFixed(12);
    EXPECT_EQ(panel.LocalScale(), (Vec2{1, 1}));

    grow.ignoreTimeScale = false;
    grow.PlayReverse();
    world.StepFixed(30);
    EXPECT_EQ(panel.LocalScale(), (Vec2{1, 1})) << "a game-time tween waits for the game";
    // At double speed, 6 steps make up the 12 steps of game time that the way back needs.
    world.Time().SetTimeScale(2);
    world.StepFixed(6);
    EXPECT_EQ(panel.LocalScale(), (Vec2{0, 0}));
}

TEST_F(TweenTest, DelayWaitsAtEveryPlay) {
    grow.delay = 0.2f;
    grow.PlayForward();
    // 0.2 s is 6 steps of waiting at factor 0; the tween's own 12 steps come after it.
    world.StepFixed(6);
    EXPECT_EQ(grow.Factor(), 0);
    world.StepFixed(12);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, LoopsAndPingPongsNeverFinish) {
    grow.style = UITweener::Style::PingPong;
    grow.PlayForward();
    world.StepFixed(15);  // to the end and 3 frames back
    EXPECT_NEAR(grow.Factor(), 0.75f, 1e-4f);
    EXPECT_FALSE(grow.Forward());
    grow.style = UITweener::Style::Loop;
    // Looping goes on from 0.75: twelve steps add a full 1, and 1.75 wraps round to 0.75. The wrap
    // does not count as a finish.
    grow.PlayForward();
    world.StepFixed(12);
    EXPECT_NEAR(grow.Factor(), 0.75f, 1e-4f);
    EXPECT_TRUE(grow.IsPlaying());
    EXPECT_EQ(finished, 0);
}

TEST_F(TweenTest, CallbacksMayTurnTheTweenRound) {
    grow.onFinished.Add([this] {
        // The check makes the turn happen at the forward end and not again at the start. The run
        // is 12 steps out and 12 back, and the counter added by the fixture sees both ends.
        if (grow.Forward()) grow.PlayReverse();
    });
    grow.PlayForward();
    world.StepFixed(24);
    EXPECT_EQ(panel.LocalScale(), (Vec2{0, 0}));
    EXPECT_EQ(finished, 2);
}

TEST(TweenCurves, EndsAreFixedAndBackOutOvershoots) {
    for (auto curve :
         {UITweener::Curve::Linear, UITweener::Curve::EaseIn, UITweener::Curve::EaseOut,
          UITweener::Curve::EaseInOut, UITweener::Curve::BackOut}) {
        EXPECT_NEAR(UITweener::Ease(curve, 0), 0, 1e-6f);
        EXPECT_NEAR(UITweener::Ease(curve, 1), 1, 1e-6f);
    }
    EXPECT_LT(UITweener::Ease(UITweener::Curve::EaseIn, 0.5f), 0.5f);
    EXPECT_GT(UITweener::Ease(UITweener::Curve::EaseOut, 0.5f), 0.5f);
    // BackOut passes its target before settling on it, so a value above 1 on the way is intended
    // and must not be clamped.
    EXPECT_GT(UITweener::Ease(UITweener::Curve::BackOut, 0.8f), 1.0f);
}

TEST_F(UiWorld, PositionTweenPlaysWhenShown) {
    GameObject& banner = Object("Banner");
    // Hidden before the tween is added, so that the object becomes active with the fields already
    // set. The start position must then show at once, before any step.
    banner.SetActive(false);
    auto& slide = banner.AddComponent<UITweenPosition>();
    slide.from = {0, -600, 0};
    slide.to = {0, 0, 0};
    slide.duration = 0.2f;
    slide.playOnEnable = true;
    banner.SetActive(true);
    EXPECT_EQ(banner.LocalPosition(), (Vec3{0, -600, 0}));
    world.StepFixed(6);
    EXPECT_EQ(banner.LocalPosition(), (Vec3{0, 0, 0}));
}

}  // namespace
}  // namespace gs::test
