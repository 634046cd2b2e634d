/*
 * Sends presses, moves, wheel turns and back keys into a small scene and checks who hears them.
 * The probes on the two buttons and on the battle write into one shared log, so comparing the
 * whole list proves which object was reached, in what order, and that no other probe heard
 * anything. Where a test adds a UIButton, it checks the button's state, sprite or click count as
 * well.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "ui/Probe.h"
#include "ui/UiTestSupport.h"

namespace gs::test {
namespace {

// A HUD with two overlapping buttons at the centre and the battle's touch handler behind it all.
struct Routing : UiWorld {
    EventLog log;
    // The order of these members matters: hud must exist before the two buttons that take it as
    // parent, and log before the probe that writes to it.
    GameObject& hud = Object("HUD");
    GameObject& back = Object("Back", &hud);
    GameObject& front = Object("Front", &hud, {50, 0, 0});
    GameObject& battle = world.CreateObject("Battle");
    // The battle object gets no widget, so a press can reach this probe only through the
    // fall-through set in the constructor.
    Probe& touch = AddProbe(battle, log, "battle");

    Routing() {
        // Back covers x from -100 to 100 and front, shifted by 50, covers -50 to 150. So x = 60
        // lies on both and x = -80 only on back. Depth 3 puts front above depth 2.
        AddWidget(back, {200, 100}, 2);
        AddWidget(front, {200, 100}, 3);
        AddProbe(back, log, "back");
        AddProbe(front, log, "front");
        events.SetFallThrough(touch, touch);
    }
};

TEST_F(Routing, FrontMostWidgetTakesThePress) {
    Tap({60, 0});   // both
    Tap({-80, 0});  // only the back one
    EXPECT_EQ(log, (EventLog{"front down", "front up", "front click", "back down", "back up",
                             "back click"}));
}

// The popup's panel depth of 1 outranks the HUD, so its button wins with widget depth 0 against
// front's 3. The press at x = 40 is inside all three widgets.
TEST_F(Routing, PanelDepthComesBeforeWidgetDepth) {
    GameObject& popup = Object("Popup");
    popup.AddComponent<UIPanel>().depth = 1;
    GameObject& ok = Object("Ok", &popup);
    AddWidget(ok, {100, 100}, 0);
    AddProbe(ok, log, "ok");
    Tap({40, 0});
    EXPECT_EQ(log, (EventLog{"ok down", "ok up", "ok click"}));
}

// The caption has depth 9, above front's 3, yet front still gets the first tap. The shield then
// swallows both later taps: it spans 360 to each side and 640 up and down, so {300, 500} is on it
// and does not fall through to the battle either.
TEST_F(Routing, LabelsLetPressesThroughAndShieldsStopThem) {
    GameObject& caption = Object("Caption", &front);
    AddWidget<UILabel>(caption, {200, 100}, 9);
    Tap({60, 0});
    GameObject& shield = Object("Shield", &hud);
    AddWidget(shield, {720, 1280}, 8).blocksInput = true;
    Tap({60, 0});
    Tap({300, 500});
    EXPECT_EQ(log, (EventLog{"front down", "front up", "front click"}))
        << "nothing behind the shield hears a press";
}

TEST_F(Routing, MissesFallThroughToTheBattle) {
    Tap({0, 400});
    // 60 units in 2 moves give two drags of 30 each.
    Swipe({0, 400}, {0, 460}, 2);
    EXPECT_EQ(log, (EventLog{"battle down", "battle up", "battle click", "battle down",
                             "battle drag 30", "battle drag 30", "battle drag end", "battle up"}))
        << "a drag is not a tap: no click";
}

// The three logged entries all come from the second tap. A disabled receiver hears nothing but
// stays registered, so enabling it is enough to hear again. After its own owner clears it, the
// last tap reaches nobody.
TEST_F(Routing, FallThroughReceiverIsHeldByItsOwner) {
    touch.SetEnabled(false);
    Tap({0, 400});
    touch.SetEnabled(true);
    Probe& other = AddProbe(Object("Other"), log, "other");
    events.ClearFallThrough(other);  // not the one set: changes nothing
    Tap({0, 400});
    events.ClearFallThrough(touch);
    Tap({0, 400});
    EXPECT_EQ(log, (EventLog{"battle down", "battle up", "battle click"}));
}

// The release goes to the object that was pressed, not to what lies under the pointer: at y = 300
// the pointer is far above front, which ends at y = 50, and front still hears the up. Only the
// click is withheld.
TEST_F(Routing, ReleaseAwayFromThePressedObjectDoesNotClick) {
    Down({60, 0});
    Move({60, 300});
    Up({60, 300});
    EXPECT_EQ(log, (EventLog{"front down", "front up"}));
}

TEST_F(Routing, DisabledButtonsCatchPressesButDoNotClick) {
    auto& button = front.AddComponent<UIButton>();
    int clicks = 0;
    button.onClick.Add([&clicks] { ++clicks; });
    button.SetInteractable(false);
    Tap({60, 0});
    EXPECT_EQ(clicks, 0);
    // Checked before the button is enabled again, so that the log can only hold what the first tap
    // caused.
    EXPECT_TRUE(log.empty()) << "neither the button's object nor the battle hears it";
    button.SetInteractable(true);
    Tap({60, 0});
    EXPECT_EQ(clicks, 1);
}

// Covers two separate switches: the whole object inactive, then the object active with only its
// widget disabled. Each time the press lands on back, the next widget below. Front is made active
// again in between so that the second tap tests the widget switch alone.
TEST_F(Routing, HiddenAndSwitchedOffWidgetsAreNotHit) {
    front.SetActive(false);
    Tap({60, 0});
    front.SetActive(true);
    front.RequireComponent<UIWidget>().SetEnabled(false);
    Tap({60, 0});
    EXPECT_EQ(log, (EventLog{"back down", "back up", "back click", "back down", "back up",
                             "back click"}));
}

TEST_F(Routing, ButtonLookFollowsPressAndEnabledState) {
    // Placed at y = -300, clear of the two buttons at the centre, so the press can only hit this
    // sprite.
    auto& sprite = AddWidget<UISprite>(Object("Seal", &hud, {0, -300, 0}), {100, 100});
    sprite.sprite = "btn";
    sprite.color = {1, 0.5f, 1, 1};
    auto& button = sprite.Owner().AddComponent<UIButton>();
    button.SetSprite(UIButton::State::Pressed, "btn_down");
    button.SetSprite(UIButton::State::Disabled, "btn_off");
    Down({0, -300});
    EXPECT_EQ(sprite.sprite, "btn_down");
    // The pressed look scales the sprite's own colour and does not replace it: 0.5 * 0.8 = 0.4.
    // After the release the original colour must be back exactly, hence the comparison without a
    // tolerance.
    EXPECT_NEAR(sprite.color.g, 0.4f, 1e-6f);
    Up({0, -300});
    EXPECT_EQ(sprite.sprite, "btn");
    EXPECT_EQ(sprite.color, (Color{1, 0.5f, 1, 1}));
    button.SetInteractable(false);
    EXPECT_EQ(sprite.sprite, "btn_off");
    EXPECT_EQ(button.SpriteFor(UIButton::State::Hover), "btn")
        << "a state without a sprite shows the normal one";
}

TEST_F(Routing, HoverFollowsThePointerWithoutAPress) {
    auto& button = front.AddComponent<UIButton>();
    Move({60, 0});
    EXPECT_EQ(button.CurrentState(), UIButton::State::Hover);
    Move({60, 400});
    EXPECT_EQ(button.CurrentState(), UIButton::State::Normal);
}

// The handler pushed last is asked first, and one press runs one handler. A handler drops out in
// three ways here: its owner is inactive (B), it is removed by id (A), or its owner is destroyed
// (B, then the screen). With none left, Back returns false.
TEST_F(Routing, BackKeyGoesToTheTopMostLiveHandler) {
    GameObject& screen = Object("Screen");
    GameObject& popupA = Object("PopupA");
    GameObject& popupB = Object("PopupB");
    auto& screenOwner = AddProbe(screen, log, "s");
    auto& ownerA = AddProbe(popupA, log, "a");
    auto& ownerB = AddProbe(popupB, log, "b");
    events.PushBackHandler(screenOwner, [this] { log.push_back("screen back"); });
    const auto idA = events.PushBackHandler(ownerA, [this] { log.push_back("A back"); });
    events.PushBackHandler(ownerB, [this] { log.push_back("B back"); });
    EXPECT_TRUE(events.Key(UiKey::Back));
    popupB.SetActive(false);  // hidden without closing: skipped
    EXPECT_TRUE(events.Back());
    events.RemoveBackHandler(idA);
    world.Destroy(popupB);
    // The destroyed object is given a step to go before the next back press.
    world.StepFixed();
    EXPECT_TRUE(events.Back());
    world.Destroy(screen);
    world.StepFixed();
    EXPECT_FALSE(events.Back());
    EXPECT_EQ(log, (EventLog{"B back", "A back", "screen back"}));
}

TEST_F(Routing, WheelTurnsGoToTheListUnderThePointer) {
    Probe& list = back.RequireComponent<Probe>();
    list.wantsDrag = true;
    // Back also lies under this point, but the wheel follows the front-most widget and its
    // parents, not everything beneath the pointer. Front is not yet a child of back, so the turn
    // of 2 is lost and does not fall through to the battle.
    events.Wheel(Screen({60, 0}), 2);  // over a button outside the list: nothing scrolls
    front.SetParent(&back, false);     // now a row of the list
    // Front's own probe does not ask for drags, so the turn passes it and goes up to its parent,
    // the list.
    events.Wheel(Screen({60, 0}), 3);
    events.Wheel(Screen({0, 400}), -1);  // nothing there: the battle
    EXPECT_EQ(log, (EventLog{"back scroll 3", "battle scroll -1"}));
}

}  // namespace
}  // namespace gs::test
