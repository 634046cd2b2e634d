#pragma once
// UIWidget: a rectangle of the screen layout. Its object's position is where the pivot of the
// rectangle sits; sizes are design pixels (the UI root's local units: 720 x 1280, origin at the
// screen centre, y up). Widgets draw back to front by (panel depth, depth, order in the tree)
// and the front-most one under a pointer is hit first.
//
// A plain UIWidget draws nothing: it is an invisible hit area (a button without art, a scroll
// view's viewport) or, with blocksInput, a shield that keeps presses from reaching what lies
// behind it (a pop-up's backdrop). UISprite and UILabel are widgets that draw.
#include "engine/render/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace gs {

class UIWidget : public Component {
  public:
    Vec2 size;  // width, height in design pixels
    Vec2 pivot{
        0.5f, 0.5f};  // the point of the rectangle at the object's position (0..1 from bottom-left)
    int depth = 0;    // drawing order inside its panel, lower first
    Color color;      // tint and alpha
    bool blocksInput = false;  // hit even without a button or other handler on the object

    void Fields(FieldVisitor& fields) override;

    // The rectangle in the object's own space, from its size and pivot.
    RectF LocalRect() const { return LocalRectOfSize(size); }
    RectF LocalRectOfSize(Vec2 ofSize) const;
};

}  // namespace gs
