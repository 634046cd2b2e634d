#pragma once
// Small Decimal helpers of the progress code: conversions that never throw and a once-only log
// line for values held at the largest Decimal.
#include <cstdint>
#include <string_view>

#include "engine/util/Decimal.h"

namespace gs {

// The runtime's (decimal)float, except that values past the Decimal range (infinities included)
// give Max or Min and NaN gives 0 instead of throwing.
Decimal FloatToDecimal(float value);

// The whole part of `value`, held within the int64 range.
int64_t ClampToInt64(const Decimal& value);

// Identical coefficient, scale and sign: the same number and the same text (1.5 and 1.50 differ).
bool SameDigits(const Decimal& a, const Decimal& b);

// Writes "<what> reached the largest number and stays there" the first time `what` is reported
// in this run; later reports of the same `what` write nothing.
void LogSaturatedOnce(std::string_view what);
// Forgets what was reported, so a new run (or test) reports again.
void ResetSaturatedLog();

}  // namespace gs
