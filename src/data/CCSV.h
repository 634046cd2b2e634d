#pragma once
// The one CSV reader of the data tables. It has no notion of rows: a file becomes a flat run of
// cells in reading order, and the tables cut that run into records of a fixed width.
#include <string>
#include <string_view>
#include <vector>

namespace gs {

class CCSV {
  public:
    // Where a cell came from, for error messages and data checks.
    struct CellSource {
        int line = 0;           // line where the cell starts, 1-based
        bool endsLine = false;  // the cell was ended by a line break, not by a comma
    };

    // Replaces the cells with those of the text resource `filename` (a resource path without
    // extension, such as "DataBase/tower"). A missing resource is logged and leaves no cells;
    // returns whether the resource existed.
    bool Load(std::string_view filename);
    void Clear();

    int Size() const { return static_cast<int>(dataBlock_.size()); }
    // Cell `idx` (0-based); throws std::out_of_range outside the cells.
    const std::string& GetString(int idx) const;
    const CellSource& GetSource(int idx) const;
    const std::vector<std::string>& DataBlock() const { return dataBlock_; }

    // The loaded file's name with its extension ("DataBase/tower.csv"); empty when none is loaded.
    const std::string& FileName() const { return fileName_; }
    // Text after the last line break, which the split drops (empty when the file ends with one).
    const std::string& DroppedTail() const { return droppedTail_; }
    // The file ended inside a quoted stretch (an unmatched double quote swallowed the rest).
    bool EndsInQuote() const { return endsInQuote_; }

    // Splits at either split character outside double quotes. A double quote toggles quoting and
    // is dropped; characters after the last split character are dropped.
    static std::vector<std::string> SplitExludeQuotes(std::string_view aText, char aSplitChar1,
                                                      char aSplitChar2);

  private:
    std::vector<std::string> dataBlock_;
    std::vector<CellSource> sources_;
    std::string fileName_;
    std::string droppedTail_;
    bool endsInQuote_ = false;
};

}  // namespace gs
