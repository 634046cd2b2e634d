#pragma once
// Where a field of a table record sits in its file: the first column it fills (an array fills one
// column per entry from there), and whether its text is a text id that "DataBase/text" must hold.
namespace gs {

struct TableColumn {
    int first = 0;
    bool textId = false;
};

// A column holding a text id.
constexpr TableColumn TextIdColumn(int first) { return {first, true}; }

}  // namespace gs
