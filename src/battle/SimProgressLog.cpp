/*
 * Averages the levels within one sample and prints the log as a table with the same columns on
 * each line.
 */
#include "battle/SimProgressLog.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

namespace gs {

double SimSample::MeanOwnedLevel() const {
    double sum = 0;
    int owned = 0;
    for (const double level : levels) {
        // Types not owned are left out of the count as well: levels 10, 0 and 20 average 15, not
        // 10.
        if (level <= 0) continue;
        sum += level;
        ++owned;
    }
    return owned > 0 ? sum / owned : 0;
}

void WriteProgressCsv(const SimProgressLog& log, std::ostream& out) {
    size_t rows = 0;
    for (const SimSample& sample : log) rows = std::max(rows, sample.levels.size());
    out << "minutes,tower,floor,gold,mean_level,cleared";
    for (size_t row = 0; row < rows; ++row) out << ",level" << row;
    out << "\n";
    for (const SimSample& sample : log) {
        out << fmt::format("{:.3f},{},{},{:.6g},{:.2f},{}", sample.minutes, sample.tower,
                           sample.floor, sample.gold, sample.MeanOwnedLevel(),
                           sample.cleared ? 1 : 0);
        // A sample with fewer rows than the widest is filled up with 0 to keep the columns
        // aligned.
        for (size_t row = 0; row < rows; ++row)
            out << "," << (row < sample.levels.size() ? sample.levels[row] : 0);
        out << "\n";
    }
}

}  // namespace gs
