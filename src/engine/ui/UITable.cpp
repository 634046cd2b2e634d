/*
 * Arranges children in two passes: the first measures them to find each column's widest and each
 * row's tallest, the second moves every child's bounds to the top left corner of its cell.
 */
#include "engine/ui/UITable.h"

#include <algorithm>

#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSpace.h"

namespace gs {

void UITable::Fields(FieldVisitor& fields) {
    UILayoutGroup::Fields(fields);
    fields("columns", columns)("padding", padding);
}

void UITable::Arrange(const std::vector<GameObject*>& children) {
    // With columns at 0 or less all children share one row; the minimum of 1 avoids dividing by
    // zero when there are none.
    const size_t perRow =
        columns > 0 ? static_cast<size_t>(columns) : std::max<size_t>(children.size(), 1);
    std::vector<RectF> bounds;
    std::vector<float> widths(perRow, 0.0f);
    // Rounded up: 7 children in 3 columns need 3 rows.
    std::vector<float> heights((children.size() + perRow - 1) / perRow, 0.0f);
    for (size_t i = 0; i < children.size(); ++i) {
        // In the table's space at the child's current place, so the child's own scale counts.
        bounds.push_back(WidgetBounds(Owner(), *children[i]).value_or(RectF{}));
        widths[i % perRow] = std::max(widths[i % perRow], bounds[i].w);
        heights[i / perRow] = std::max(heights[i / perRow], bounds[i].h);
    }
    float top = 0;
    for (size_t row = 0; row < heights.size(); ++row) {
        float left = 0;
        for (size_t column = 0; column < perRow && row * perRow + column < children.size();
             ++column) {
            const size_t i = row * perRow + column;
            const Vec3 old = children[i]->LocalPosition();
            // Shifted by the distance from bounds to cell, so pivots do not matter: a left edge at
            // -15 bound for 100 adds 115 to x.
            children[i]->SetLocalPosition(
                {old.x + left - bounds[i].Left(), old.y - top - bounds[i].Top(), old.z});
            left += widths[column] + padding.x;
        }
        top += heights[row] + padding.y;
    }
}

}  // namespace gs
