// The simulator's chart and CSV from a small hand-made series: two battles, the first cleared.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "battle/SimProgressChart.h"
#include "battle/SimProgressLog.h"

namespace gs::test {
namespace {

SimProgressLog TwoBattles() {
    return {
        {.minutes = 1, .tower = 0, .floor = 10, .gold = 50, .levels = {4, 2, 0}},
        {.minutes = 2.5,
         .tower = 0,
         .floor = 50,
         .gold = 2e6,
         .levels = {9, 3, 0},
         .cleared = true},
        {.minutes = 3.5, .tower = 1, .floor = 5, .gold = 1e7, .levels = {10, 4, 1}},
    };
}

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(SimProgressLog, CsvHasOneLinePerSampleWithEveryRowsLevel) {
    std::ostringstream csv;
    WriteProgressCsv(TwoBattles(), csv);
    EXPECT_EQ(csv.str(),
              "minutes,tower,floor,gold,mean_level,cleared,level0,level1,level2\n"
              "1.000,0,10,50,3.00,0,4,2,0\n"
              "2.500,0,50,2e+06,6.00,1,9,3,0\n"
              "3.500,1,5,1e+07,5.00,0,10,4,1\n");
}

TEST(SimProgressChart, DrawsEachSeriesPerBattleOnItsAxesWithTheClearMarked) {
    std::ostringstream out;
    WriteProgressSvg(TwoBattles(), out);
    const std::string svg = out.str();
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
    EXPECT_NE(svg.find("</svg>\n"), std::string::npos);
    // Floor, mean level and gold, each broken where the second tower starts again.
    EXPECT_EQ(Count(svg, "<polyline"), 6u);
    EXPECT_EQ(Count(svg, "tower 0 clear 2:30"), 1u);
    // Gold 10^7 needs seven decades on the log axis; the legend names all four marks.
    EXPECT_NE(svg.find(">1e7<"), std::string::npos);
    EXPECT_EQ(svg.find(">1e8<"), std::string::npos);
    for (const char* entry :
         {"reached floor", "mean soldier level", "gold (right axis)", ">clear<"})
        EXPECT_NE(svg.find(entry), std::string::npos) << entry;
}

TEST(SimProgressChart, AnEmptySeriesStillGivesAValidChart) {
    std::ostringstream out;
    WriteProgressSvg({}, out);
    EXPECT_NE(out.str().find("</svg>"), std::string::npos);
    EXPECT_EQ(Count(out.str(), "<polyline"), 0u);
}

}  // namespace
}  // namespace gs::test
