#pragma once
// How one record of a table becomes a data record, and how many cells a record spans: both follow
// the record's field list (VisitFields), so a column is declared once.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/DataRecords.h"
#include "data/RecordCells.h"

namespace gs {
namespace tablecell {

// Cells a field fills: one, or one per entry of an array.
template <class T>
inline constexpr int kSpan = 1;
template <class T, size_t N>
inline constexpr int kSpan<std::array<T, N>> = static_cast<int>(N);

template <class T>
void Read(const RecordCells& r, T& field, int column, std::string_view name) {
    if constexpr (std::is_same_v<T, int>) {
        field = r.Int(column, name);
    } else if constexpr (std::is_same_v<T, float>) {
        field = r.Float(column, name);
    } else if constexpr (std::is_same_v<T, Decimal>) {
        field = r.Dec(column, name);
    } else if constexpr (std::is_same_v<T, std::string>) {
        field = r.Str(column);
    } else {
        for (size_t i = 0; i < field.size(); ++i) {
            const std::string entry = std::string(name) + "[" + std::to_string(i) + "]";
            Read(r, field[i], column + static_cast<int>(i), entry);
        }
    }
}

}  // namespace tablecell

// The data record in `r`; a cell of the wrong form is a DataError naming file, record and column.
template <class Record>
Record ReadRecord(const RecordCells& r) {
    Record record;
    Record::VisitFields(record, [&](std::string_view name, auto& field, TableColumn column) {
        tablecell::Read(r, field, column.first, name);
    });
    return record;
}

// The cells one record of the table spans: up to its last field's last column.
template <class Record>
int RecordWidth() {
    static const int width = [] {
        Record record;
        int last = 0;
        Record::VisitFields(record, [&](std::string_view, auto& field, TableColumn column) {
            last = std::max(last,
                            column.first + tablecell::kSpan<std::remove_cvref_t<decltype(field)>>);
        });
        return last;
    }();
    return width;
}

// The text id (column 0) of a text record.
const std::string& ReadTextId(const RecordCells& r);

}  // namespace gs
