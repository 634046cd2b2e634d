/*
 * Checks how grid and table layouts place their children, by comparing local positions with
 * hand-computed ones. Both count x to the right and y downwards as negative numbers, with the
 * first cell at the origin. The grid uses one fixed cell size and is laid out directly, at the
 * first step and on a deferred request; the table works out its columns and rows from the widgets
 * in them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UIGrid.h"
#include "engine/ui/UITable.h"
#include "ui/UiTestSupport.h"

namespace gs::test {
namespace {

struct GridTest : UiWorld {
    GameObject& gridObject = Object("Grid");
    UIGrid& grid = gridObject.AddComponent<UIGrid>();
    std::vector<GameObject*> cells;

    // Cells start at (7, 7, 3) so that a cell the grid never touched can be told from one placed
    // at the origin, and so that a lost z would show.
    GridTest() {
        grid.cellWidth = 100;
        grid.cellHeight = 50;
        for (int i = 0; i < 5; ++i)
            cells.push_back(&Object("Cell" + std::to_string(i), &gridObject, {7, 7, 3}));
    }
    std::vector<Vec3> Positions() const {
        std::vector<Vec3> out;
        for (GameObject* cell : cells) out.push_back(cell->LocalPosition());
        return out;
    }
};

TEST_F(GridTest, ArrangementsFillLinesAndSkipHiddenCells) {
    struct Case {
        UIGrid::Arrangement arrangement;
        int maxPerLine;
        std::vector<Vec3> expected;  // cell 1 is hidden and keeps its place
    };
    const Case cases[] = {
        {UIGrid::Arrangement::Horizontal,
         3,
         {{0, 0, 3}, {7, 7, 3}, {100, 0, 3}, {200, 0, 3}, {0, -50, 3}}},
        {UIGrid::Arrangement::Vertical,
         3,
         {{0, 0, 3}, {7, 7, 3}, {0, -50, 3}, {0, -100, 3}, {100, 0, 3}}},
        {UIGrid::Arrangement::Vertical,
         0,
         {{0, 0, 3}, {7, 7, 3}, {0, -50, 3}, {0, -100, 3}, {0, -150, 3}}},
        {UIGrid::Arrangement::Horizontal,
         0,
         {{0, 0, 3}, {7, 7, 3}, {100, 0, 3}, {200, 0, 3}, {300, 0, 3}}},
    };
    // The hidden cell takes no slot, so cells 0, 2, 3 and 4 use slots 0 to 3. With three per line,
    // slot 3 wraps to the second line; a limit of 0 means one endless line.
    cells[1]->SetActive(false);
    for (const Case& c : cases) {
        grid.arrangement = c.arrangement;
        grid.maxPerLine = c.maxPerLine;
        grid.Reposition();
        EXPECT_EQ(Positions(), c.expected) << "arrangement " << static_cast<int>(c.arrangement)
                                           << ", " << c.maxPerLine << " per line";
    }
}

TEST_F(GridTest, LaysOutAtStartAndAgainWhenAsked) {
    grid.maxPerLine = 2;
    world.StepFixed();
    EXPECT_EQ(cells[4]->LocalPosition(), (Vec3{0, -100, 3}));
    // With two per line, cell 4 sits in slot 4: third row, first column. Hiding cell 0 moves it to
    // slot 3, which is second row, second column, or (100, -50).
    cells[0]->SetActive(false);
    grid.RepositionLater();
    EXPECT_EQ(cells[4]->LocalPosition(), (Vec3{0, -100, 3}))
        << "not before the frame's late update";
    world.StepFixed();
    EXPECT_EQ(cells[4]->LocalPosition(), (Vec3{100, -50, 3}));
    // Hidden cells now take slots again, so cell 4 returns to slot 4 although cell 0 is still
    // inactive.
    grid.hideInactive = false;
    grid.Reposition();
    EXPECT_EQ(cells[4]->LocalPosition(), (Vec3{0, -100, 3}));
}

TEST_F(UiWorld, TableSizesColumnsAndRowsByTheirLargestCell) {
    GameObject& tableObject = Object("Table");
    auto& table = tableObject.AddComponent<UITable>();
    table.columns = 2;
    table.padding = {10, 5};
    // Cells of different sizes; pivots differ so each must be moved by its own bounds.
    const Vec2 sizes[] = {{100, 40}, {60, 80}, {120, 30}};
    const Vec2 pivots[] = {{0, 1}, {0.5f, 0.5f}, {1, 0}};
    std::vector<GameObject*> cells;
    for (int i = 0; i < 3; ++i) {
        cells.push_back(&Object("Cell" + std::to_string(i), &tableObject));
        AddWidget(*cells.back(), sizes[i]).pivot = pivots[i];
    }
    // A scaled cell counts at its drawn size.
    GameObject& scaled = Object("Scaled", &tableObject);
    // Half of 100 x 100 is 50 x 50, so this cell makes the second row 50 high, not 100, and leaves
    // the second column at 60.
    scaled.SetLocalScale({0.5f, 0.5f});
    AddWidget(scaled, {100, 100}).pivot = {0, 1};
    table.Reposition();
    // Column widths 120 and 60; row heights 80 and 50.
    EXPECT_EQ(cells[0]->LocalPosition(), (Vec3{0, 0, 0}));
    // The second column starts at 120 + 10 = 130. A centred pivot adds half of the 60 x 80 cell:
    // 30 right and 40 down.
    EXPECT_EQ(cells[1]->LocalPosition(), (Vec3{130 + 30, -40, 0}));
    // The second row starts at -(80 + 5) = -85. This pivot is the bottom right corner, hence the
    // full width of 120 and the full height of 30.
    EXPECT_EQ(cells[2]->LocalPosition(), (Vec3{120, -85 - 30, 0}));
    EXPECT_EQ(scaled.LocalPosition(), (Vec3{130, -85, 0}));
}

}  // namespace
}  // namespace gs::test
