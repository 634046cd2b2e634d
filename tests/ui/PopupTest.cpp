/*
 * Exercises the life of a pop-up and the fill of a gauge. Opening activates the object and plays
 * the window's tween forward; closing plays it back, and the object is hidden and the closed
 * callback run some steps later. The tests advance the world by hand, with 30 fixed steps to the
 * second, so each count of steps stands for a length of time.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/UIGauge.h"
#include "engine/ui/UIPopup.h"
#include "engine/ui/UITweens.h"
#include "ui/UiTestSupport.h"

namespace gs::test {
namespace {

// A hidden pop-up whose window grows from nothing in 0.3 s.
struct PopupTest : UiWorld {
    GameObject& popupObject = Object("SealPop");
    GameObject& window = Object("Window", &popupObject);
    UITweenScale& grow = window.AddComponent<UITweenScale>();
    UIPopup& popup = popupObject.AddComponent<UIPopup>();
    int closed = 0;

    PopupTest() {
        grow.from = {0, 0};
        grow.to = {1, 1};
        grow.duration = 0.3f;
        popupObject.SetActive(false);
        popup.onClosed.Add([this] { ++closed; });
    }
};

TEST_F(PopupTest, OpensForwardAndClosesBackwardThenHides) {
    popup.Open();
    EXPECT_TRUE(popupObject.ActiveSelf());
    // 0.3 s at 30 steps a second is 9 steps, just enough for the tween to reach its end.
    world.StepFixed(9);
    EXPECT_EQ(window.LocalScale(), (Vec2{1, 1}));
    world.Time().SetTimeScale(0);  // a cleared tower freezes the game: pop-ups still close
    popup.Close();
    world.StepFixed(9);
    EXPECT_EQ(window.LocalScale(), (Vec2{0, 0}));
    EXPECT_TRUE(popupObject.ActiveSelf());
    // The shrunken window and the hidden object are separate stages: the object is still active
    // when the tween ends, and goes inactive within these three further steps.
    world.StepFixed(3);
    EXPECT_FALSE(popupObject.ActiveSelf());
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupTest, ReopeningWhileClosingKeepsItOpen) {
    popup.Open();
    world.StepFixed(9);
    popup.Close();
    // Three of the nine closing steps have run, so the window is partly shrunk. The 30 steps after
    // reopening outlast the rest of the close, so a hide left pending would show up here.
    world.StepFixed(3);
    popup.Open();
    world.StepFixed(30);
    EXPECT_TRUE(popupObject.ActiveSelf());
    EXPECT_EQ(window.LocalScale(), (Vec2{1, 1}));
    EXPECT_EQ(closed, 0);
}

TEST_F(PopupTest, BackKeyClosesTheTopMostPopupFirst) {
    GameObject& shopObject = Object("ShopPop");
    auto& shop = shopObject.AddComponent<UIPopup>();
    // This pop-up has no tween, so the delay alone sets when it hides: 0.2 s is the 6 steps run
    // below.
    shop.hideDelay = 0.2f;
    popup.Open();
    shop.Open();
    EXPECT_TRUE(events.Key(UiKey::Back));
    EXPECT_FALSE(shop.IsOpen());
    EXPECT_TRUE(popup.IsOpen());
    world.StepFixed(6);
    EXPECT_FALSE(shopObject.ActiveSelf());
    EXPECT_TRUE(events.Key(UiKey::Back));
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_FALSE(events.Key(UiKey::Back)) << "nothing left to close";
}

TEST_F(UiWorld, GaugeShowsItsValueClampedToTheBar) {
    GameObject& bar = Object("LifeGauge");
    auto& fill = bar.AddComponent<UISprite>();
    auto& gauge = bar.AddComponent<UIGauge>();
    // NaN needs its own case because each ordered comparison with it is false, so a plain clamp
    // can let it through. It must show as an empty bar.
    const float cases[][2] = {
        {0.25f, 0.25f}, {-0.3f, 0}, {1.7f, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& [value, shown] : cases) {
        gauge.SetValue(value);
        EXPECT_EQ(gauge.Value(), shown) << value;
        EXPECT_EQ(fill.FillAmount(), shown) << value;
    }
    fill.fillDirection = UISprite::FillDirection::TopToBottom;
    fill.SetFillAmount(0.25f);
    // y grows upwards, so a quarter filled from the top is the strip from y 30 to 40. From the
    // right it is the strip from x 75 to 100.
    EXPECT_EQ(fill.FilledPart({0, 0, 100, 40}), (RectF{0, 30, 100, 10}));
    fill.fillDirection = UISprite::FillDirection::RightToLeft;
    EXPECT_EQ(fill.FilledPart({0, 0, 100, 40}), (RectF{75, 0, 25, 40}));
}

}  // namespace
}  // namespace gs::test
