/*
 * Converts between float, Decimal and int64 by saturating at the limits instead of failing,
 * compares two Decimals digit for digit, and keeps a set of reported names so that each saturation
 * is logged once.
 */
#include "core/DecimalMath.h"

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "engine/util/Log.h"

namespace gs {

Decimal FloatToDecimal(float value) {
    // Tested first because NaN fails every ordered comparison: in the handler below it would come
    // out as Min.
    if (std::isnan(value)) return Decimal::Zero;
    try {
        return Decimal::FromFloat(value);
    } catch (const DecimalOverflow&) {
        return value > 0 ? Decimal::Max : Decimal::Min;
    }
}

int64_t ClampToInt64(const Decimal& value) {
    static const Decimal kLargest(std::numeric_limits<int64_t>::max());
    static const Decimal kSmallest(std::numeric_limits<int64_t>::min());
    // Both limits are tested before converting, so ToInt64 only gets values strictly inside the
    // int64 range.
    if (value >= kLargest) return std::numeric_limits<int64_t>::max();
    if (value <= kSmallest) return std::numeric_limits<int64_t>::min();
    return value.ToInt64();
}

bool SameDigits(const Decimal& a, const Decimal& b) {
    return a.Lo() == b.Lo() && a.Mid() == b.Mid() && a.Hi() == b.Hi() && a.Scale() == b.Scale() &&
           a.IsNegative() == b.IsNegative();
}

namespace {

std::set<std::string, std::less<>>& Reported() {
    static std::set<std::string, std::less<>> reported;
    return reported;
}

}  // namespace

void LogSaturatedOnce(std::string_view what) {
    if (Reported().contains(what)) return;
    Reported().emplace(what);
    Log::Write(std::string(what) + " reached the largest number and stays there");
}

void ResetSaturatedLog() { Reported().clear(); }

}  // namespace gs
