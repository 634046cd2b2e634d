#pragma once
// The rows of the battle screens' lists, made from their templates.
#include <string>

#include "engine/resources/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIGrid.h"

namespace gs {

// Row `num` made from its template under the grid, at the grid's origin and scale 1, named
// after its template and number ("SoldierRow12") so that each row has a path of its own; nullptr
// when the layout has no template or no grid.
template <class Row>
Row* MakeListRow(const PrefabRef& row, UIGrid* grid, int num) {
    if (!row || grid == nullptr) return nullptr;
    GameObject& made = row->Instantiate(grid->GetWorld(), &grid->Owner());
    made.SetName(row->Name() + std::to_string(num));
    made.SetLocalPosition({0, 0, 0});
    made.SetLocalScale({1, 1});
    return made.GetComponent<Row>();
}

}  // namespace gs
