#pragma once
// One thing to draw this frame. Callers fill draw items and submit them; the renderer sorts
// them (view, sorting layer, sorting order, then farther z first; ties keep submission order)
// and drops those outside their view.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/render/Geometry.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextStyle.h"

namespace gs {

struct SpriteShape {
    const Sprite* sprite = nullptr;
    RectF rect;  // where the whole sprite goes, in view units
    bool flipX = false;
    bool flipY = false;
    bool sliced = false;  // 9-slice: borders keep their size, the middle stretches
};

struct RectShape {
    RectF rect;
    float outlineWidth = 0.0f;  // 0 = filled; otherwise the outline's width in view units
};

struct TextShape {
    std::string text;
    TextStyle style;
    PointF anchor;  // in view units
    PointF pivot{0.0f,
                 1.0f};  // which point of the text block sits on the anchor (0–1, from bottom-left)
};

struct DrawItem {
    int view = 0;  // which view (camera) draws it; views draw in index order
    int sortingLayer = 0;
    int sortingOrder = 0;
    float z = 0.0f;              // larger z is farther away and drawn earlier
    Rgba color = Rgba::White();  // tint of sprites and texts, colour of rectangles
    float rotation = 0.0f;       // degrees, counter-clockwise, about the pivot (sprites and rects)
    PointF pivot{0.5f, 0.5f};    // rotation centre as a fraction of the rect from its bottom-left
    std::optional<RectF> clip;   // in view units; nothing outside it is drawn
    std::variant<SpriteShape, RectShape, TextShape> shape;

    static DrawItem Sprite(const gs::Sprite& sprite, RectF rect, int view = 0);
    // The sprite with its pivot at `position`, scaled by `scale` (negative mirrors it).
    static DrawItem SpriteAt(const gs::Sprite& sprite, PointF position, float scaleX = 1.0f,
                             float scaleY = 1.0f, int view = 0);
    static DrawItem FilledRect(RectF rect, Rgba color, int view = 0);
    static DrawItem OutlinedRect(RectF rect, Rgba color, float width, int view = 0);
    static DrawItem Text(std::string text, const TextStyle& style, PointF anchor,
                         PointF pivot = {0.0f, 1.0f}, int view = 0);
};

// Where a pivot lies once the rectangle is drawn with this scale (a negative scale mirrors it).
PointF MirroredPivot(PointF pivot, float scaleX, float scaleY);

}  // namespace gs
