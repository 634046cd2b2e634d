/*
 * Tests a vertical scroll view through direct calls, drags, the wheel and the glide after a
 * release. The offset is how far the content has moved up from its start, and it is held between 0
 * and the content's height less the viewport's. Rows and a fall-through handler write to one log,
 * which shows who received each press. Gliding needs world steps between the moves, while a swipe
 * runs none.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UIScrollView.h"
#include "ui/Probe.h"
#include "ui/UiTestSupport.h"

namespace gs::test {
namespace {

// A 400 x 300 list (y from -150 to 150) of ten rows 50 high hanging from its top: 500 of
// content, so it scrolls 200.
struct ScrollList : UiWorld {
    EventLog log;
    GameObject& listObject = Object("List");
    GameObject& content = Object("Grid", &listObject, {0, 150, 0});
    UIScrollView& list = listObject.AddComponent<UIScrollView>();
    std::vector<GameObject*> rows;
    // This object is created in the world without a parent, outside the UI root, and receives the
    // presses that hit no widget.
    Probe& touch = AddProbe(world.CreateObject("Battle"), log, "battle");

    ScrollList() {
        AddWidget(listObject, {400, 300});
        for (int i = 0; i < 10; ++i) {
            GameObject& row =
                Object("Row" + std::to_string(i), &content, {0, -50.0f * static_cast<float>(i), 0});
            // The pivot is the top centre, so row i reaches from 50 * i to 50 * i + 50 below the
            // content's origin.
            AddWidget(row, {400, 50}).pivot = {0.5f, 1};
            AddProbe(row, log, "row" + std::to_string(i));
            rows.push_back(&row);
        }
        events.SetFallThrough(touch, touch);
    }
};

TEST_F(ScrollList, OffsetStopsAtBothEnds) {
    EXPECT_EQ(list.Offset(), 0);
    EXPECT_EQ(list.MaxOffset(), 200);
    list.ScrollBy(-50);
    EXPECT_EQ(list.Offset(), 0);
    list.ScrollBy(150);
    EXPECT_EQ(list.Offset(), 150);
    list.SetOffset(1000);
    EXPECT_EQ(list.Offset(), 200);
    EXPECT_EQ(content.LocalPosition().y, 350)
        << "the last row's bottom sits on the viewport's bottom";
    list.ResetPosition();
    EXPECT_EQ(content.LocalPosition().y, 150);
}

TEST_F(ScrollList, ShortContentStaysAtTheTop) {
    list.SetOffset(200);
    // Four rows remain, 200 high in a viewport of 300, so nothing is left to scroll and the offset
    // of 200 set before must fall back to 0.
    for (size_t i = 4; i < rows.size(); ++i) rows[i]->SetActive(false);
    list.Constrain();
    EXPECT_EQ(list.MaxOffset(), 0);
    EXPECT_EQ(content.LocalPosition().y, 150);
    Swipe({0, 0}, {0, 100});
    EXPECT_EQ(content.LocalPosition().y, 150);
}

TEST_F(ScrollList, DraggingARowScrollsTheListInsteadOfClickingIt) {
    // The press lands on row 0, which spans y 100 to 150, and travels 60. The row still gets its
    // up event but no click, because the press became a drag.
    Swipe({0, 110}, {0, 170});
    EXPECT_EQ(list.Offset(), 60);
    EXPECT_EQ(log, (EventLog{"row0 down", "row0 up"}));
    log.clear();
    // At offset 60, y 105 is 45 + 60 = 105 below the content's top, which is row 2. After the stop
    // at 200, y 120 is 30 + 200 = 230 below it, which is row 4.
    Swipe({0, 105}, {0, 405});  // far past the end
    EXPECT_EQ(list.Offset(), 200);
    Tap({0, 120});
    EXPECT_EQ(log, (EventLog{"row2 down", "row2 up", "row4 down", "row4 up", "row4 click"}));
}

TEST_F(ScrollList, RowsOutsideTheViewportAreNotHit) {
    // Row 8 spans y -250 to -300 here, and -50 to -100 once the list has scrolled by 200.
    Tap({0, -275});  // row 8 lies there, below the viewport
    list.SetOffset(200);
    Tap({0, -75});  // now row 8 is in view
    EXPECT_EQ(log, (EventLog{"battle down", "battle up", "battle click", "row8 down", "row8 up",
                             "row8 click"}));
}

TEST_F(ScrollList, WheelScrollsByNotches) {
    list.wheelStep = 30;
    // Negative notches scroll towards the end: -2 * 30 moves the offset up by 60. The 5 notches
    // back would give -90, which stops at 0.
    events.Wheel(Screen({0, 0}), -2);
    EXPECT_EQ(list.Offset(), 60);
    events.Wheel(Screen({0, 0}), 5);
    EXPECT_EQ(list.Offset(), 0);
}

TEST_F(ScrollList, LettingGoWhileMovingGlidesToTheEnd) {
    Down({0, 0});
    // A step after each move gives the list time over which to measure a speed, 40 units a step,
    // which is what carries it on after the release.
    for (int frame = 1; frame <= 3; ++frame) {
        Move({0, 40.0f * static_cast<float>(frame)});
        world.StepFixed();
    }
    Up({0, 120});
    EXPECT_EQ(list.Offset(), 120) << "the content follows the finger from where it was pressed";
    world.StepFixed();
    EXPECT_GT(list.Offset(), 120);
    EXPECT_GT(list.Velocity(), 0);
    world.StepFixed(120);
    EXPECT_EQ(list.Offset(), 200);
    EXPECT_EQ(list.Velocity(), 0);
}

TEST_F(ScrollList, HoldingStillBeforeLettingGoLeavesNoGlide) {
    Down({0, 0});
    Move({0, 40});
    world.StepFixed();
    // The still steps let the measured speed die away, so the release adds nothing to the 40
    // already dragged.
    world.StepFixed(10);  // held still
    Up({0, 40});
    world.StepFixed(10);
    EXPECT_EQ(list.Offset(), 40);
}

}  // namespace
}  // namespace gs::test
