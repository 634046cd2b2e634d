/*
 * Lists a widget's layout fields and places its rectangle around the pivot: a size of 100 x 40
 * with pivot (0.5, 0) spans x -50 to 50 and y 0 to 40.
 */
#include "engine/ui/UIWidget.h"

#include "engine/resources/FieldVisitor.h"

namespace gs {

void UIWidget::Fields(FieldVisitor& fields) {
    fields("size", size)("pivot", pivot)("depth", depth)("color", color)("blocksInput",
                                                                         blocksInput);
}

RectF UIWidget::LocalRectOfSize(Vec2 ofSize) const {
    return {-pivot.x * ofSize.x, -pivot.y * ofSize.y, ofSize.x, ofSize.y};
}

}  // namespace gs
