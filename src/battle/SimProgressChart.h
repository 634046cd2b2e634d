#pragma once
// The simulator's progress series drawn as an SVG line chart: simulated minutes across; the
// reached floor and the mean soldier level on the left axis, the gold on a log scale on the right
// axis; each clear a dashed vertical line named by its tower; a legend in the corner.
#include <iosfwd>

#include "battle/SimProgressLog.h"

namespace gs {

void WriteProgressSvg(const SimProgressLog& log, std::ostream& out);

}  // namespace gs
