#pragma once
// The simulator's progress series: one sample per simulated minute and one at each battle's end,
// holding the reached floor, the gold and every soldier type's level; the end sample of a cleared
// battle is marked. A designer charts it (SimProgressChart) or reads it as CSV.
#include <cstddef>
#include <iosfwd>
#include <vector>

namespace gs {

struct SimSample {
    double minutes = 0;  // simulated minutes since the run started, over every battle
    int tower = 0;
    int floor = 0;               // the reached floor
    double gold = 0;             // the gold held
    std::vector<double> levels;  // soldier level by row, 0 for a type not owned
    bool cleared = false;        // the battle's end sample, and the tower was cleared

    // The mean level of the owned soldier types (0 when none is owned).
    double MeanOwnedLevel() const;
};

using SimProgressLog = std::vector<SimSample>;

// The series as CSV: the header "minutes,tower,floor,gold,mean_level,cleared,level0,…" (one level
// column per soldier row of the widest sample), then one line per sample.
void WriteProgressCsv(const SimProgressLog& log, std::ostream& out);

}  // namespace gs
