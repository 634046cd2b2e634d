/*
 * Checks the arithmetic behind drawing without drawing anything: the order in which queued items
 * come out, the bounds used to decide visibility, where a sprite's pivot puts its rectangle, and
 * how the design screen maps to an output of another shape. World and design coordinates have y
 * pointing up, output pixels have y pointing down, and many of the expected numbers follow from
 * that.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/DrawQueue.h"
#include "engine/render/ScreenMapping.h"

namespace gs {
namespace {

// The tag travels in the red channel, which plays no part in sorting, so an item can be recognised
// afterwards. It has to stay within 0 to 255.
DrawItem Tagged(int tag, int view, int layer, int order, float z) {
    DrawItem item =
        DrawItem::FilledRect({0, 0, 1, 1}, Rgba{static_cast<uint8_t>(tag), 0, 0, 255}, view);
    item.sortingLayer = layer;
    item.sortingOrder = order;
    item.z = z;
    return item;
}

TEST(DrawQueue, SortsByViewLayerOrderThenFartherFirstAndKeepsTies) {
    DrawQueue queue;
    queue.Submit(Tagged(1, 1, 0, 0, 0.0f));   // later view: last
    queue.Submit(Tagged(2, 0, 0, 0, -8.0f));  // seal overlay in front of the floor
    queue.Submit(Tagged(3, 0, 0, 0, 1.0f));   // floor background
    queue.Submit(Tagged(4, 0, 0, 0, 0.9f));   // floor number on the background
    queue.Submit(Tagged(5, 0, 0, 0, 1.0f));   // same key as 3: stays after it
    // The order is compared before z, so this goes first although it is by far the nearest.
    queue.Submit(Tagged(6, 0, 0, -1, -50.0f));
    // The layer is compared before the order, so -5 does not help it past the items of layer 0.
    queue.Submit(Tagged(7, 0, 1, -5, 9.0f));
    std::vector<int> order;
    for (const DrawItem* item : queue.Sorted()) order.push_back(item->color.r);
    EXPECT_EQ(order, (std::vector<int>{6, 3, 5, 4, 2, 7, 1}));

    queue.Clear();
    EXPECT_TRUE(queue.Sorted().empty());
}

TEST(DrawQueue, BoundsFollowRotationAboutThePivot) {
    DrawItem item = DrawItem::FilledRect({0, 0, 2, 1}, Rgba::White());
    item.rotation = 90.0f;
    item.pivot = {0.0f, 0.0f};
    // A quarter turn anticlockwise about the lower left corner takes the 2 x 1 rectangle to x from
    // -1 to 0 and y from 0 to 2.
    const RectF b = *ItemBounds(item);
    EXPECT_NEAR(b.x, -1.0f, 1e-5f);
    EXPECT_NEAR(b.y, 0.0f, 1e-5f);
    EXPECT_NEAR(b.w, 1.0f, 1e-5f);
    EXPECT_NEAR(b.h, 2.0f, 1e-5f);
    const RectF diamond = RotatedBounds({-1, -1, 2, 2}, 45.0f, {0.5f, 0.5f});
    EXPECT_NEAR(diamond.w, 2.0f * std::sqrt(2.0f), 1e-4f);
    // Text reports no bounds, so callers have to handle an empty result.
    EXPECT_FALSE(ItemBounds(DrawItem::Text("hi", {}, {0, 0})).has_value());
}

TEST(DrawQueue, VisibilityNeedsTheViewAndTheClip) {
    const RectF view{-3.6f, -6.4f, 7.2f, 12.8f};
    // The view ends at x = 3.6: a rectangle from 3.5 shows a strip, one from 3.7 shows nothing.
    EXPECT_TRUE(IsVisible({3.5f, 0, 1, 1}, view, std::nullopt));
    EXPECT_FALSE(IsVisible({3.7f, 0, 1, 1}, view, std::nullopt));
    EXPECT_FALSE(IsVisible({0, -8.0f, 1, 1.5f}, view, std::nullopt));  // a floor below the view
    EXPECT_FALSE(IsVisible({0, 0, 0, 1}, view, std::nullopt));
    EXPECT_TRUE(IsVisible({0, 0, 1, 1}, view, RectF{0.5f, 0.5f, 1, 1}));
    EXPECT_FALSE(IsVisible({0, 0, 1, 1}, view, RectF{2, 2, 1, 1}));
}

TEST(DrawItem, SpriteAtPlacesThePivotAndMirrorsAboutIt) {
    Sprite s;
    s.rect = {0, 0, 80, 60};
    s.pivot = {0.25f, 0.0f};
    DrawItem item = DrawItem::SpriteAt(s, {1.0f, 2.0f});
    const auto& shape = std::get<SpriteShape>(item.shape);
    // At 100 pixels per unit the sprite is 0.8 wide, and a quarter of that, 0.2, lies left of the
    // pivot at 1.0.
    EXPECT_FLOAT_EQ(shape.rect.x, 0.8f);
    EXPECT_FLOAT_EQ(shape.rect.y, 2.0f);
    EXPECT_FLOAT_EQ(shape.rect.w, 0.8f);
    EXPECT_FLOAT_EQ(shape.rect.h, 0.6f);
    DrawItem mirrored = DrawItem::SpriteAt(s, {1.0f, 2.0f}, -2.0f, 2.0f);
    const auto& m = std::get<SpriteShape>(mirrored.shape);
    EXPECT_TRUE(m.flipX);
    // Mirroring turns the pivot from 0.25 into 0.75 of the width, so the doubled sprite begins 1.2
    // to the left, at -0.2, and the pivot itself stays put.
    EXPECT_FLOAT_EQ(m.rect.x, 1.0f - 0.75f * 1.6f);
    EXPECT_FLOAT_EQ(m.rect.w, 1.6f);
    EXPECT_FLOAT_EQ(mirrored.pivot.x, 0.75f);
}

TEST(ScreenMapping, LetterboxesTheDesignScreenIntoAnyOutput) {
    ScreenMapping exact({720, 1280}, 720, 1280);
    EXPECT_FLOAT_EQ(exact.Scale(), 1.0f);
    EXPECT_EQ(exact.DesignToOutput(PointF{0, 1280}), (PointF{0, 0}));
    // The top edge is at 20 + 40 = 60 in design units, hence row 1280 - 60 = 1220.
    EXPECT_EQ(exact.DesignToOutput(RectF{10, 20, 30, 40}), (RectF{10, 1220, 30, 40}));

    ScreenMapping wide({1000, 1280}, 720, 1280);  // bars left and right
    EXPECT_EQ(wide.DesignArea(), (RectF{140, 0, 720, 1280}));
    // The smaller ratio wins: 540 / 720 = 0.75 against 1280 / 1280 = 1. The height becomes 960,
    // leaving 320 rows shared by two bars.
    ScreenMapping tall({540, 1280}, 720, 1280);  // bars above and below
    EXPECT_FLOAT_EQ(tall.Scale(), 0.75f);
    EXPECT_EQ(tall.DesignArea(), (RectF{0, 160, 540, 960}));
    // Row 160 is where the upper bar ends, the top of the design screen, and 270 / 0.75 is 360.
    const PointF design = tall.OutputToDesign({270, 160});
    EXPECT_FLOAT_EQ(design.x, 360.0f);
    EXPECT_FLOAT_EQ(design.y, 1280.0f);
    EXPECT_FALSE(tall.InsideDesign({270, 100}));
    EXPECT_TRUE(tall.InsideDesign({270, 700}));

    ScreenMapping hidpi({1440, 2560}, 720, 1280);
    EXPECT_FLOAT_EQ(hidpi.Scale(), 2.0f);
}

}  // namespace
}  // namespace gs
