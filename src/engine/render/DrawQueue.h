#pragma once
// The items of one frame, in submission order, and their drawing order: by view, sorting
// layer, sorting order, then larger z first; a stable sort, so equal keys keep the order in
// which they were submitted.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/DrawItem.h"

namespace gs {

class DrawQueue {
  public:
    void Clear();
    void Submit(DrawItem item);
    std::size_t Size() const { return items_.size(); }
    const DrawItem& At(std::size_t index) const { return items_[index]; }
    // Items in drawing order (pointers stay valid until the next Clear or Submit).
    const std::vector<const DrawItem*>& Sorted();

  private:
    std::vector<DrawItem> items_;
    std::vector<const DrawItem*> sorted_;
    bool dirty_ = true;
};

// The axis-aligned bounds of a sprite or rectangle item in its view's units, rotation
// included; nullopt for texts (their size is known only once they are set).
std::optional<RectF> ItemBounds(const DrawItem& item);

// The bounds of `rect` turned by `degrees` counter-clockwise about `pivot` (fractions of rect).
RectF RotatedBounds(const RectF& rect, float degrees, PointF pivot);

// Whether something with these bounds shows in a view whose world rectangle is `visible`,
// inside the item's clip rectangle when it has one.
bool IsVisible(const RectF& bounds, const RectF& visible, const std::optional<RectF>& clip);

}  // namespace gs
