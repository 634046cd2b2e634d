/*
 * Pins down how CCSV turns a file into one flat run of cells, which the table readers then walk by
 * index. A test writes a small file through ContentFixture, loads it by resource name without the
 * ending, and compares the cells, their source positions or the text dropped at the end. The
 * fixture has to exist before Load, as it sets the root that the name is looked up under.
 */
#include <gtest/gtest.h>

#include "data/CCSV.h"
#include "data/ContentFixture.h"
#include "engine/util/Log.h"

namespace gs {
namespace {

using Cells = std::vector<std::string>;

// The text is the raw content of the file, the cells what Load must make of it in reading order.
struct SplitCase {
    const char* name;
    const char* text;
    Cells cells;
};

// A quote only switches quoting on or off and is never kept, so in "say ""hi""" each inner pair
// closes and reopens and the cell is: say hi. A cell is stored when a separator outside quotes
// ends it, hence the loss of a last cell without a line break.
TEST(CCSV, LoadSplitsCellsAsTheTablesExpect) {
    const SplitCase cases[] = {
        {"rows flatten into one run", "a,b\nc,d\n", {"a", "b", "c", "d"}},
        {"quoted comma stays in the cell", "\"a,b\",c\n", {"a,b", "c"}},
        {"quoted line break stays in the cell", "\"x\ny\",z\n", {"x\ny", "z"}},
        {"bar becomes a line break", "a|b,c\n", {"a\nb", "c"}},
        {"bar inside quotes too", "\"a|b,c\"\n", {"a\nb,c"}},
        {"last line without a break is dropped", "a,b\nc,d", {"a", "b", "c"}},
        {"blank line is one empty cell", "a,b\n\nc,d\n", {"a", "b", "", "c", "d"}},
        {"doubled quotes just toggle twice", "\"say \"\"hi\"\"\"\n", {"say hi"}},
        {"quotes mid-cell toggle too", "ab\"c,d\"e,f\n", {"abc,de", "f"}},
        {"carriage returns vanish", "a,\"b\r\nc\"\r\nd\r\n", {"a", "b\nc", "d"}},
        {"empty cells", ",\n", {"", ""}},
        {"leading byte-order mark is not text", "\xEF\xBB\xBFid,x\n", {"id", "x"}},
        {"unclosed quote swallows the rest", "a,\"b,c\nd\n", {"a"}},
        {"empty file", "", {}},
    };
    // One fixture serves the whole table, since each Write replaces the file of the case before.
    test::ContentFixture content;
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        content.Write("DataBase/case", c.text);
        CCSV csv;
        ASSERT_TRUE(csv.Load("DataBase/case"));
        EXPECT_EQ(csv.DataBlock(), c.cells);
        EXPECT_EQ(csv.Size(), static_cast<int>(c.cells.size()));
    }
}

// Either character ends a cell, and the final e is lost because neither follows it.
TEST(CCSV, SplitExludeQuotesUsesTheGivenSplitCharactersOnly) {
    EXPECT_EQ(CCSV::SplitExludeQuotes("a;b|\"c;d\"|e", ';', '|'), (Cells{"a", "b", "c;d"}));
    // The bar is only rewritten by Load; the split itself keeps it.
    EXPECT_EQ(CCSV::SplitExludeQuotes("a|b,\n", ',', '\n'), (Cells{"a|b", ""}));
}

TEST(CCSV, RemembersWhereCellsStartAndWhatWasDropped) {
    test::ContentFixture content;
    content.Write("DataBase/case", "h1,h2\n\"multi\nline\",x\ny,z\ntail");
    CCSV csv;
    ASSERT_TRUE(csv.Load("DataBase/case"));
    EXPECT_EQ(csv.FileName(), "DataBase/case.csv");
    ASSERT_EQ(csv.Size(), 6);
    const int lines[] = {1, 1, 2, 3, 4, 4};
    const bool endsLine[] = {false, true, false, true, false, true};
    for (int i = 0; i < csv.Size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(csv.GetSource(i).line, lines[i]);
        EXPECT_EQ(csv.GetSource(i).endsLine, endsLine[i]);
    }
    EXPECT_EQ(csv.DroppedTail(), "tail");
    EXPECT_FALSE(csv.EndsInQuote());
}

// Two cells make index 2 the first one outside.
TEST(CCSV, CellOutsideTheFileIsAnError) {
    test::ContentFixture content;
    content.Write("DataBase/case", "a,b\n");
    CCSV csv;
    ASSERT_TRUE(csv.Load("DataBase/case"));
    EXPECT_EQ(csv.GetString(1), "b");
    EXPECT_THROW(csv.GetString(2), std::out_of_range);
    EXPECT_THROW(csv.GetString(-1), std::out_of_range);
}

// The first load fills the object, so a size of 0 afterwards shows that a failed load also clears
// old cells.
TEST(CCSV, MissingFileIsLoggedAndLeavesNoCells) {
    test::ContentFixture content;
    content.Write("DataBase/case", "a,b\n");
    CCSV csv;
    ASSERT_TRUE(csv.Load("DataBase/case"));
    // Empties the log, so the comparison below sees only the line of the failed load.
    Log::Take();
    EXPECT_FALSE(csv.Load("DataBase/nothing"));
    EXPECT_EQ(csv.Size(), 0);
    EXPECT_EQ(Log::Take(), (Cells{"file not found! : DataBase/nothing"}));
}

}  // namespace
}  // namespace gs
