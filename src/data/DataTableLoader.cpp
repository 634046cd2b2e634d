/*
 * Reads the game's tables into one DataTables value. ReadTable loads a file into the shared CCSV,
 * notes problems with its shape, then passes each data record as RecordCells to a handler that
 * turns it into a typed record. Missing files and misaligned cells become loadNotes and reading
 * goes on, while a cell that does not parse or a repeated text id throws DataError and ends the
 * whole load.
 */
#include <fmt/format.h>

#include <functional>

#include "data/DataTables.h"
#include "data/RecordCells.h"
#include "data/TableRecords.h"
#include "engine/util/Log.h"

namespace gs {
namespace {

using RecordHandler = std::function<void(const RecordCells&)>;

// The first record (the header counts as record 0) whose cells are not exactly one line: a blank
// line or a line with too many or too few cells shifts every record after it.
void NoteMisalignedRecord(const CCSV& csv, int width, std::vector<std::string>& notes) {
    for (int pos = 0; pos + width <= csv.Size(); pos += width) {
        for (int column = 0; column < width; ++column) {
            const bool endsLine = csv.GetSource(pos + column).endsLine;
            // The flag must be true for the last cell and false for the others: with a width of 4,
            // column 3 ends the line and columns 0 to 2 do not.
            if (endsLine == (column == width - 1)) continue;
            notes.push_back(
                fmt::format("{}, record {} (line {}): its {} cells are not one line (a blank line "
                            "or a line with a wrong number of cells); the records after it are "
                            "shifted",
                            csv.FileName(), pos / width, csv.GetSource(pos).line, width));
            // One note is enough, because the shift would make the records after this one fail the
            // same test.
            return;
        }
    }
}

void NoteFileShape(const CCSV& csv, int width, std::vector<std::string>& notes) {
    NoteMisalignedRecord(csv, width, notes);
    // With 25 cells and a width of 10, 5 cells are left over and the note gives the line of cell
    // 20.
    if (const int leftover = csv.Size() % width; leftover != 0) {
        notes.push_back(fmt::format(
            "{}, line {}: the last {} cells do not fill a record of {} and are ignored",
            csv.FileName(), csv.GetSource(csv.Size() - leftover).line, leftover, width));
    }
    if (csv.EndsInQuote()) {
        notes.push_back(fmt::format(
            "{}: a double quote is never closed; the text after it is dropped", csv.FileName()));
    } else if (!csv.DroppedTail().empty()) {
        notes.push_back(
            fmt::format("{}: the last line has no line break at its end, so its last cell "
                        "\"{}\" is dropped",
                        csv.FileName(), csv.DroppedTail()));
    }
}

// Loads `file` and hands each data record (the header record skipped) to `onRecord`.
void ReadTable(CCSV& csv, const std::string& file, int width, const RecordHandler& onRecord,
               DataTables& tables) {
    if (!csv.Load(file)) {
        tables.loadNotes.push_back(file + ": file not found");
        return;
    }
    NoteFileShape(csv, width, tables.loadNotes);
    std::vector<int>& lines = tables.recordLines[csv.FileName()];
    lines.clear();
    int record = 1;
    // Starting at `width` skips the header, and the condition stops before a partial record: 25
    // cells of width 10 give one record, at cell 10.
    for (int pos = width; csv.Size() - pos >= width; pos += width) {
        const RecordCells cells(csv, pos, record++);
        // Stored for each record in file order, so entry i is the line of record i + 1.
        lines.push_back(cells.Line());
        onRecord(cells);
    }
}

template <class Record>
void ReadList(CCSV& csv, const std::string& file, std::vector<Record>& list, DataTables& tables) {
    ReadTable(
        csv, file, RecordWidth<Record>(),
        [&](const RecordCells& r) { list.push_back(ReadRecord<Record>(r)); }, tables);
}

void AddText(const RecordCells& r, DataTables& tables) {
    const std::string& id = ReadTextId(r);
    // Fail throws, so a repeated id never reaches the emplace below.
    if (tables.text.contains(id)) {
        Log::Write("ID " + id + " 重复");
        r.Fail(0, "id", "is a text id that is already in the table");
    }
    CTextData text = ReadRecord<CTextData>(r);
    for (int language = 0; language < kLanguageCount; ++language) {
        // An empty text is only noted; the record is still added.
        if (!text.text[static_cast<size_t>(language)].empty()) continue;
        tables.loadNotes.push_back(
            fmt::format("{}, record {} (line {}): text \"{}\" is empty in {}", r.File(), r.Record(),
                        r.Line(), id, LanguageName(static_cast<enumLanguage>(language))));
    }
    tables.text.emplace(id, std::move(text));
}

}  // namespace

DataTables LoadDataTables(CCSV& csv) {
    DataTables t;
    ReadList(csv, "DataBase/artifact", t.artifact, t);
    ReadList(csv, "DataBase/tower", t.tower, t);
    ReadList(csv, "DataBase/hero", t.hero, t);
    // The tower list has to be read before this loop, because each row names its monster file. The
    // records are grouped under that name, and a file that is not found adds no entry.
    for (const CTowerData& tower : t.tower) {
        const std::string& key = tower.dataFileName;
        ReadTable(
            csv, "DataBase/" + key, RecordWidth<CMonsterData>(),
            [&](const RecordCells& r) { t.monster[key].push_back(ReadRecord<CMonsterData>(r)); },
            t);
    }
    ReadTable(
        csv, "DataBase/text", RecordWidth<CTextData>(),
        [&](const RecordCells& r) { AddText(r, t); }, t);
    ReadList(csv, "DataBase/skill", t.skill, t);
    ReadList(csv, "DataBase/unit", t.unit, t);
    // A DataError leaves the function before this point, so the caller then gets no tables at all.
    return t;
}

}  // namespace gs
