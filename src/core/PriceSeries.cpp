/*
 * Extends a cached price series to the requested level, starting over when the level drops or the
 * table values change.
 */
#include "core/PriceSeries.h"

#include "core/DecimalMath.h"

namespace gs {
namespace {

const Decimal& GrowthPerLevel() {
    static const Decimal growth = Decimal::FromParts(103, 0, 0, false, 2);  // 1.03
    return growth;
}

}  // namespace

// The reference is to p_ itself, so the next call may change the price behind it.
const Decimal& PriceSeries::At(int64_t level, const Decimal& priceStart, const Decimal& priceInc) {
    const bool sameTable = started_ && SameDigits(start_, priceStart) && SameDigits(inc_, priceInc);
    if (!sameTable || level < steps_) Restart(priceStart, priceInc);
    while (steps_ < level && !fixed_) {
        fixed_ = !Step();
        ++steps_;
    }
    return p_;
}

void PriceSeries::Restart(const Decimal& priceStart, const Decimal& priceInc) {
    start_ = priceStart;
    inc_ = priceInc;
    p_ = priceStart;
    q_ = priceInc;
    steps_ = 0;
    started_ = true;
    fixed_ = false;
}

bool PriceSeries::Step() {
    // p takes the old q, so growth first shows at level 2: 100 and 10 give 110, then 120.3.
    const Decimal p = Decimal::SaturatingAdd(p_, q_);
    const Decimal q = Decimal::SaturatingMul(q_, GrowthPerLevel());
    const bool changed = !SameDigits(p, p_) || !SameDigits(q, q_);
    p_ = p;
    q_ = q;
    return changed;
}

}  // namespace gs
