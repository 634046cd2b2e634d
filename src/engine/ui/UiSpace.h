#pragma once
// Geometry between UI objects. The UI root's local space is the design screen in pixels, origin at
// its centre; these helpers carry points and rectangles between an object's own space and another
// object's (the root's, a table's, a scroll view's). Rotations are left out: UI rectangles stay
// axis-aligned.
#include <optional>

#include "engine/render/Geometry.h"
#include "engine/scene/Math.h"

namespace gs {

class GameObject;

struct UiPlacement {
    PointF position;  // the object's origin
    Vec2 scale{1, 1};
    float rotation = 0;  // degrees
};

// Where `object` sits in the space of `space`.
UiPlacement PlacementIn(const GameObject& space, const GameObject& object);
// A rectangle of `object`'s local space in the space of `space`.
RectF RectIn(const GameObject& space, const GameObject& object, const RectF& local);
// A point of the space of `space` in `object`'s local space.
PointF PointToLocal(const GameObject& space, const GameObject& object, PointF point);
// The union of the enabled widgets with a size in `subtree` (itself included) on objects switched
// on (by their own flag, so a list on a hidden page can be laid out), in the space of `space`;
// nullopt when there are none.
std::optional<RectF> WidgetBounds(const GameObject& space, const GameObject& subtree);
// The smallest rectangle holding both.
RectF Union(const RectF& a, const RectF& b);

}  // namespace gs
