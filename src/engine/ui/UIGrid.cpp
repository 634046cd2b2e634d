/*
 * Places children by their index in the list, using one calculation for both arrangements.
 */
#include "engine/ui/UIGrid.h"

#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"

namespace gs {

void UIGrid::Fields(FieldVisitor& fields) {
    UILayoutGroup::Fields(fields);
    fields("arrangement", arrangement)("cellWidth", cellWidth)("cellHeight", cellHeight)(
        "maxPerLine", maxPerLine);
}

void UIGrid::Arrange(const std::vector<GameObject*>& children) {
    // Without a cap the line is as long as the list.
    const int perLine = maxPerLine > 0 ? maxPerLine : static_cast<int>(children.size());
    for (size_t i = 0; i < children.size(); ++i) {
        const int index = static_cast<int>(i);
        const int along = perLine > 0 ? index % perLine : 0;
        const int line = perLine > 0 ? index / perLine : 0;
        const bool horizontal = arrangement != Arrangement::Vertical;
        const int column = horizontal ? along : line;
        const int row = horizontal ? line : along;
        // Only x and y are laid out; z is kept.
        const Vec3 old = children[i]->LocalPosition();
        children[i]->SetLocalPosition(
            {static_cast<float>(column) * cellWidth, -static_cast<float>(row) * cellHeight, old.z});
    }
}

}  // namespace gs
