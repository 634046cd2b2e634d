/*
 * Reads a text resource into a flat list of cells and a second list that tells where each cell
 * began. Load cleans the text and splits it at commas and line breaks, while SplitExludeQuotes
 * offers the same splitting with separators of the caller's choice. The two lists are filled
 * together and share their indices. Text after the last separator is kept apart and does not
 * become a cell.
 */
#include "data/CCSV.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/util/ContentPaths.h"
#include "engine/util/Log.h"

namespace gs {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The cells of one split with where each began, plus what was left after the last split.
struct SplitResult {
    std::vector<std::string> cells;
    std::vector<CCSV::CellSource> sources;
    std::string tail;
    bool endsInQuote = false;
};

SplitResult Split(std::string_view text, char split1, char split2) {
    SplitResult result;
    std::string buffer;
    bool quoted = false;
    int line = 1;
    int cellLine = 1;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted || (c != split1 && c != split2)) {
            buffer += c;
        } else {
            result.cells.push_back(std::move(buffer));
            result.sources.push_back({cellLine, c == '\n'});
            // A moved-from string has unspecified contents, so it is cleared before the next cell
            // is collected.
            buffer.clear();
            quoted = false;
            if (c == '\n') ++line;
            cellLine = line;
            continue;
        }
        // Counts line breaks that stay inside a cell, so that later cells still report their line
        // in the file.
        if (c == '\n') ++line;
    }
    result.tail = std::move(buffer);
    result.endsInQuote = quoted;
    return result;
}

std::string WithoutCarriageReturns(std::string text) {
    // Files with CRLF line ends would otherwise leave a carriage return in the last cell of each
    // line.
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// The resource path with the extension of the file that was found, for messages.
std::string DisplayName(std::string_view filename) {
    auto file = ContentPaths::Find(filename, {".csv", ".txt", ".json"});
    if (!file) return std::string(filename);
    return std::string(filename) + std::filesystem::path(*file).extension().string();
}

}  // namespace

bool CCSV::Load(std::string_view filename) {
    Clear();
    std::optional<std::string> text = ContentPaths::ReadText(filename);
    if (!text) {
        Log::Write("file not found! : " + std::string(filename));
        return false;
    }
    std::string_view body = *text;
    if (body.starts_with(kUtf8Bom)) body.remove_prefix(kUtf8Bom.size());
    SplitResult split = Split(WithoutCarriageReturns(std::string(body)), ',', '\n');
    // Done after the split, so that a '|' becomes a line break within its cell and does not end
    // it.
    for (std::string& cell : split.cells) std::replace(cell.begin(), cell.end(), '|', '\n');
    dataBlock_ = std::move(split.cells);
    sources_ = std::move(split.sources);
    droppedTail_ = std::move(split.tail);
    endsInQuote_ = split.endsInQuote;
    fileName_ = DisplayName(filename);
    return true;
}

void CCSV::Clear() {
    dataBlock_.clear();
    sources_.clear();
    fileName_.clear();
    droppedTail_.clear();
    endsInQuote_ = false;
}

const std::string& CCSV::GetString(int idx) const {
    if (idx < 0 || idx >= Size()) {
        throw std::out_of_range("CSV cell " + std::to_string(idx) + " of " +
                                std::to_string(Size()));
    }
    return dataBlock_[static_cast<size_t>(idx)];
}

const CCSV::CellSource& CCSV::GetSource(int idx) const {
    GetString(idx);  // same range check
    return sources_[static_cast<size_t>(idx)];
}

std::vector<std::string> CCSV::SplitExludeQuotes(std::string_view aText, char aSplitChar1,
                                                 char aSplitChar2) {
    return Split(aText, aSplitChar1, aSplitChar2).cells;
}

}  // namespace gs
