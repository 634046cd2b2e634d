#pragma once
// UIGrid: children in cells of one size. Horizontal arrangement fills a row left to right, then
// the next row below; vertical fills a column top to bottom, then the next column to the right.
// maxPerLine caps a row (or column); 0 keeps everything on one line. The first cell is at the
// grid's own position; a child's position is its cell's corner (x right, y down from there).
#include "engine/ui/UILayoutGroup.h"

namespace gs {

class UIGrid : public UILayoutGroup {
  public:
    // Field numbers of arrangement in layouts.
    enum class Arrangement : int { Horizontal = 0, Vertical = 1 };

    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 200;
    float cellHeight = 200;
    int maxPerLine = 0;

    void Fields(FieldVisitor& fields) override;

  protected:
    void Arrange(const std::vector<GameObject*>& children) override;
};

}  // namespace gs
