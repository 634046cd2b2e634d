/*
 * Builds draw items for sprites, rectangles and texts, setting the fields each kind needs and
 * leaving the others at their defaults. A sprite item stores a pointer to the sprite, so the
 * sprite must outlive the item.
 */
#include "engine/render/DrawItem.h"

namespace gs {

DrawItem DrawItem::Sprite(const gs::Sprite& sprite, RectF rect, int view) {
    DrawItem item;
    item.view = view;
    item.pivot = sprite.pivot;
    item.shape = SpriteShape{&sprite, rect};
    return item;
}

DrawItem DrawItem::SpriteAt(const gs::Sprite& sprite, PointF position, float scaleX, float scaleY,
                            int view) {
    DrawItem item = Sprite(sprite, sprite.WorldRectAt(position, scaleX, scaleY), view);
    auto& shape = std::get<SpriteShape>(item.shape);
    shape.flipX = scaleX < 0;
    shape.flipY = scaleY < 0;
    // The pivot is mirrored along with the picture, so a later rotation still turns about the same
    // point of the sprite.
    item.pivot = MirroredPivot(item.pivot, scaleX, scaleY);
    return item;
}

// A pivot x of 0.25 with scaleX -2 becomes 0.75; only the sign of the scale matters, and zero
// counts as not mirrored.
PointF MirroredPivot(PointF pivot, float scaleX, float scaleY) {
    return {scaleX < 0 ? 1.0f - pivot.x : pivot.x, scaleY < 0 ? 1.0f - pivot.y : pivot.y};
}

DrawItem DrawItem::FilledRect(RectF rect, Rgba color, int view) {
    DrawItem item;
    item.view = view;
    item.color = color;
    item.shape = RectShape{rect, 0.0f};
    return item;
}

DrawItem DrawItem::OutlinedRect(RectF rect, Rgba color, float width, int view) {
    DrawItem item = FilledRect(rect, color, view);
    std::get<RectShape>(item.shape).outlineWidth = width;
    return item;
}

DrawItem DrawItem::Text(std::string text, const TextStyle& style, PointF anchor, PointF pivot,
                        int view) {
    DrawItem item;
    item.view = view;
    item.shape = TextShape{std::move(text), style, anchor, pivot};
    return item;
}

}  // namespace gs
