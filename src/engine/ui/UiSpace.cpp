/*
 * Converts points and rectangles between objects by way of world space: out through one object's
 * transform, then in through the inverse of the other's. RectIn builds on Carry, and WidgetBounds
 * gathers RectIn results over a subtree.
 */
#include "engine/ui/UiSpace.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidget.h"

namespace gs {
namespace {

// A space scaled to zero gives 0 instead of an infinity or NaN that would spread into the
// placement.
float SafeRatio(float value, float by) { return by == 0 ? 0.0f : value / by; }

PointF Carry(const GameObject& space, const GameObject& object, float x, float y) {
    const Vec3 point = space.InverseTransformPoint(object.TransformPoint({x, y, 0}));
    return {point.x, point.y};
}

void AddBounds(const GameObject& space, const GameObject& object, std::optional<RectF>& bounds) {
    // A switched-off object hides its children from the bounds as well.
    if (!object.ActiveSelf()) return;
    for (const auto& component : object.Components()) {
        const auto* widget = dynamic_cast<const UIWidget*>(component.get());
        if (widget == nullptr || !widget->Enabled() || widget->size.x <= 0 || widget->size.y <= 0)
            continue;
        const RectF rect = RectIn(space, object, widget->LocalRect());
        // The first widget sets the bounds outright; starting from an empty rectangle would pull
        // the origin into the union.
        bounds = bounds ? Union(*bounds, rect) : rect;
    }
    for (const GameObject* child : object.Children()) AddBounds(space, *child, bounds);
}

}  // namespace

UiPlacement PlacementIn(const GameObject& space, const GameObject& object) {
    const Vec3 origin = space.InverseTransformPoint(object.Position());
    // Dividing the two overall scales leaves the scale relative to the space: 3 inside a space of
    // 2 gives 1.5.
    const Vec2 scale = object.LossyScale();
    const Vec2 spaceScale = space.LossyScale();
    return {{origin.x, origin.y},
            {SafeRatio(scale.x, spaceScale.x), SafeRatio(scale.y, spaceScale.y)},
            object.Rotation() - space.Rotation()};
}

RectF RectIn(const GameObject& space, const GameObject& object, const RectF& local) {
    const PointF a = Carry(space, object, local.x, local.y);
    const PointF b = Carry(space, object, local.Right(), local.Top());
    // A mirrored object swaps its corners, so they are sorted: x values 40 and -10 give left -10
    // and width 50.
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.x, b.x) - left, std::max(a.y, b.y) - bottom};
}

PointF PointToLocal(const GameObject& space, const GameObject& object, PointF point) {
    const Vec3 local = object.InverseTransformPoint(space.TransformPoint({point.x, point.y, 0}));
    return {local.x, local.y};
}

std::optional<RectF> WidgetBounds(const GameObject& space, const GameObject& subtree) {
    std::optional<RectF> bounds;
    AddBounds(space, subtree, bounds);
    return bounds;
}

// Any gap between the two is covered: spans 0 to 10 and 30 to 40 give 0 to 40.
RectF Union(const RectF& a, const RectF& b) {
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.Right(), b.Right()) - left,
            std::max(a.Top(), b.Top()) - bottom};
}

}  // namespace gs
