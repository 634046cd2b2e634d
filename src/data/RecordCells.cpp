/*
 * Turns the text cells of one record into typed values. Each read adds its column to the record's
 * first cell, parses the text, and hands a failure to Fail, which throws a DataError with the
 * cell's place and content.
 */
#include "data/RecordCells.h"

#include <cmath>

#include "data/DataError.h"
#include "engine/util/NumberFormat.h"

namespace gs {
namespace {

// The problem text for a numeric cell that did not parse.
std::string NotA(const std::string& cell, std::string_view kind) {
    // An empty cell gets its own wording, since the message would otherwise quote nothing.
    if (cell.empty()) return "is empty; " + std::string(kind) + " is needed";
    return "is not " + std::string(kind);
}

}  // namespace

const std::string& RecordCells::Str(int column) const { return csv_.GetString(position_ + column); }

int RecordCells::Int(int column, std::string_view field) const {
    const std::string& cell = Str(column);
    if (std::optional<int> value = ParseInt(cell)) return *value;
    // Fail never returns, so no value is needed after it.
    Fail(column, field, NotA(cell, "a whole number"));
}

float RecordCells::Float(int column, std::string_view field) const {
    const std::string& cell = Str(column);
    const std::optional<float> value = ParseFloat(cell);
    if (!value) Fail(column, field, NotA(cell, "a number"));
    // NaN or infinity in a speed, a time or an effect value has no playable meaning.
    if (!std::isfinite(*value)) Fail(column, field, "is not a finite number");
    return *value;
}

Decimal RecordCells::Dec(int column, std::string_view field) const {
    const std::string& cell = Str(column);
    if (std::optional<Decimal> value = Decimal::TryParse(cell)) return *value;
    Fail(column, field, NotA(cell, "a decimal number"));
}

void RecordCells::Fail(int column, std::string_view field, const std::string& problem) const {
    // The line is looked up for the failing cell, not the record: in a record starting at cell 10,
    // column 3 is cell 13.
    DataErrorSite site{
        csv_.FileName(),    record_,    csv_.GetSource(position_ + column).line, column,
        std::string(field), Str(column)};
    throw DataError(std::move(site), problem);
}

}  // namespace gs
