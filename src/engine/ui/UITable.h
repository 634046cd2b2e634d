#pragma once
// UITable: children of different sizes in rows and columns. Each child's size is the bounds of
// the widgets in it; a column is as wide as its widest child and a row as tall as its tallest,
// with `padding` between cells. `columns` children make a row (0: all in one row); rows go down
// from the table's position, and each child's bounds start at its cell's top-left corner.
#include "engine/scene/Math.h"
#include "engine/ui/UILayoutGroup.h"

namespace gs {

class UITable : public UILayoutGroup {
  public:
    int columns = 1;
    Vec2 padding;

    void Fields(FieldVisitor& fields) override;

  protected:
    void Arrange(const std::vector<GameObject*>& children) override;
};

}  // namespace gs
