#pragma once
// The level price series of one soldier type: p = priceStart and q = priceInc, then for each
// level p = p + q and q = q * 1.03. The series is kept between calculations and extended only by
// the levels added since, so buying a level costs one step instead of a walk over every level; a
// lower level (after a reborn) or other table values start it again. Each step is the same exact
// Decimal operation in the same order, so the result is identical to walking the whole series.
// A price past the largest Decimal is held there (saturated); once a step changes neither p nor q
// the series has reached a fixed point and every further level has the same price.
#include <cstdint>

#include "engine/util/Decimal.h"

namespace gs {

class PriceSeries {
  public:
    // p after `level` steps (no step for a level of 0 or less), not yet rounded.
    const Decimal& At(int64_t level, const Decimal& priceStart, const Decimal& priceInc);

  private:
    void Restart(const Decimal& priceStart, const Decimal& priceInc);
    // One step; false when it changed nothing (a fixed point).
    bool Step();

    Decimal start_;
    Decimal inc_;
    Decimal p_;
    Decimal q_;
    int64_t steps_ = 0;
    bool started_ = false;
    bool fixed_ = false;
};

}  // namespace gs
