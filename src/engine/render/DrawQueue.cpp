/*
 * Collects the draw items of a frame, sorts them on demand, and works out bounds for leaving out
 * what cannot be seen. Submit and Clear only mark the order as stale, and Sorted rebuilds it at
 * the next request. ItemBounds and IsVisible work on single items and do not touch the queue.
 */
#include "engine/render/DrawQueue.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gs {

void DrawQueue::Clear() {
    items_.clear();
    sorted_.clear();
    dirty_ = true;
}

void DrawQueue::Submit(DrawItem item) {
    items_.push_back(std::move(item));
    dirty_ = true;
}

// Sorts pointers rather than the items themselves, so At keeps submission order. The list is
// rebuilt from scratch after a Submit, because a growing items_ may have moved its elements and
// left the old pointers dangling.
const std::vector<const DrawItem*>& DrawQueue::Sorted() {
    if (!dirty_) return sorted_;
    sorted_.clear();
    sorted_.reserve(items_.size());
    for (const DrawItem& item : items_) sorted_.push_back(&item);
    std::stable_sort(sorted_.begin(), sorted_.end(), [](const DrawItem* a, const DrawItem* b) {
        if (a->view != b->view) return a->view < b->view;
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->z > b->z;
    });
    dirty_ = false;
    return sorted_;
}

// Turns the four corners about the pivot and takes the box around them. A 4 by 2 rectangle at the
// origin, turned 90 degrees about pivot (0, 0), gives x -2, y 0, width 2 and height 4, up to
// rounding.
RectF RotatedBounds(const RectF& rect, float degrees, PointF pivot) {
    if (degrees == 0.0f) return rect;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    const PointF origin{rect.x + pivot.x * rect.w, rect.y + pivot.y * rect.h};
    const PointF corners[] = {
        {rect.x, rect.y}, {rect.Right(), rect.y}, {rect.x, rect.Top()}, {rect.Right(), rect.Top()}};
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (PointF p : corners) {
        const float dx = p.x - origin.x, dy = p.y - origin.y;
        const float x = origin.x + dx * c - dy * s;
        const float y = origin.y + dx * s + dy * c;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

std::optional<RectF> ItemBounds(const DrawItem& item) {
    const RectF* rect = nullptr;
    if (const auto* sprite = std::get_if<SpriteShape>(&item.shape)) rect = &sprite->rect;
    if (const auto* box = std::get_if<RectShape>(&item.shape)) rect = &box->rect;
    // Neither branch above matched, so the item is a text.
    if (rect == nullptr) return std::nullopt;
    return RotatedBounds(*rect, item.rotation, item.pivot);
}

bool IsVisible(const RectF& bounds, const RectF& visible, const std::optional<RectF>& clip) {
    if (bounds.IsEmpty() || !bounds.Overlaps(visible)) return false;
    return !clip || bounds.Overlaps(*clip);
}

}  // namespace gs
