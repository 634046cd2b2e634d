#pragma once
// One record of a loaded table: typed reads of its columns that fail with a DataError naming the
// file, record, line, column and field.
#include <string>
#include <string_view>

#include "data/CCSV.h"
#include "engine/util/Decimal.h"

namespace gs {

class RecordCells {
  public:
    // The record that starts at cell `position`; `record` is its number (1 = first after the
    // header).
    RecordCells(const CCSV& csv, int position, int record)
        : csv_(csv), position_(position), record_(record) {}

    const std::string& Str(int column) const;
    int Int(int column, std::string_view field) const;
    float Float(int column, std::string_view field) const;
    Decimal Dec(int column, std::string_view field) const;

    const std::string& File() const { return csv_.FileName(); }
    int Record() const { return record_; }
    int Line() const { return csv_.GetSource(position_).line; }
    // Throws a DataError for the cell at `column`.
    [[noreturn]] void Fail(int column, std::string_view field, const std::string& problem) const;

  private:
    const CCSV& csv_;
    int position_;
    int record_;
};

}  // namespace gs
