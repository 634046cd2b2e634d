// Conversions between Decimal and binary floating point or integers, step for step as the runtime
// does them (its double arithmetic included), so converted values match digit for digit.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "engine/util/Decimal.h"
#include "engine/util/DecimalWide.h"

namespace gs {

using decimal_detail::kMaxScale;
using decimal_detail::kPow10;
using decimal_detail::U128;

namespace {

constexpr std::array<double, 29> kDoublePow10 = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14,
    1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28};

// Binary exponent such that |value| lies in [2^(e-1), 2^e) for normal numbers.
int BinaryExponent(double value) {
    return static_cast<int>((std::bit_cast<uint64_t>(value) >> 52) & 0x7FF) - 1022;
}

// Strips up to `maxStrip` trailing zeros in steps of 8, 4, 2 and 1, each tried once, as the
// runtime trims converted mantissas.
void TrimMantissa(uint64_t& mantissa, int& power, int maxStrip) {
    for (const int digits : {8, 4, 2, 1}) {
        const auto divisor = static_cast<uint64_t>(kPow10[static_cast<size_t>(digits)]);
        if (maxStrip < digits || mantissa % divisor != 0) continue;
        mantissa /= divisor;
        power -= digits;
        maxStrip -= digits;
    }
}

// Rounds |input| to `digits` significant digits in double arithmetic (half to even) and builds the
// Decimal: the shared core of the float (7 digits) and double (15 digits) conversions.
Decimal FromBinary(double input, int exponent, int digits, const char* what) {
    constexpr int kSmallestExponent = -94;  // below this the value rounds to zero even at scale 28
    if (exponent < kSmallestExponent) return Decimal::Zero;
    if (exponent > 96) throw DecimalOverflow(std::string(what) + " is out of the Decimal range");
    const bool negative = input < 0;
    double value = std::fabs(input);

    // Power of ten that brings the value to `digits` integer digits; 19728 / 2^16 ~ log10(2).
    int power = (digits - 1) - ((exponent * 19728) >> 16);
    const double upper = kDoublePow10[static_cast<size_t>(digits)];
    if (power >= 0) {
        power = std::min(power, kMaxScale);
        value *= kDoublePow10[static_cast<size_t>(power)];
    } else if (power != -1 || value >= upper) {
        value /= kDoublePow10[static_cast<size_t>(-power)];
    } else {
        power = 0;
    }
    if (value < upper / 10 && power < kMaxScale) {
        value *= 10;
        ++power;
    }
    uint64_t mantissa = static_cast<uint64_t>(std::nearbyint(value));
    if (mantissa == 0) return Decimal::Zero;

    if (power < 0) {
        const U128 coefficient = U128(mantissa) * kPow10[static_cast<size_t>(-power)];
        if (coefficient >= decimal_detail::kCoefficientLimit) {
            throw DecimalOverflow(std::string(what) + " is out of the Decimal range");
        }
        return DecimalAccess::Make(coefficient, 0, negative);
    }
    TrimMantissa(mantissa, power, std::min(power, digits - 1));
    return DecimalAccess::Make(mantissa, power, negative);
}

// Truncates toward zero into Int; throws when the whole part does not fit.
template <typename Int>
Int ToInteger(const Decimal& d, const char* what) {
    const U128 whole = DecimalAccess::Coefficient(Decimal::Truncate(d));
    const U128 limit = U128(std::numeric_limits<Int>::max()) + (d.IsNegative() ? 1 : 0);
    if (whole > limit) throw DecimalOverflow("Decimal " + d.ToString() + " does not fit " + what);
    const auto magnitude = static_cast<uint64_t>(whole);
    return static_cast<Int>(d.IsNegative() ? 0 - magnitude : magnitude);
}

// The runtime's unsigned 64-bit to double conversion: from 2^63 on it halves the value with the low
// bit forced on and doubles the result, so an exact tie rounds up rather than to even.
double RuntimeUnsignedToDouble(uint64_t value) {
    if (value < (uint64_t{1} << 63)) return static_cast<double>(static_cast<int64_t>(value));
    return static_cast<double>(static_cast<int64_t>((value >> 1) | 1)) * 2.0;
}

}  // namespace

Decimal Decimal::FromFloat(float f) {
    // The float's own exponent, taken from its bits as the runtime does.
    const int exponent = static_cast<int>((std::bit_cast<uint32_t>(f) >> 23) & 0xFF) - 126;
    return FromBinary(static_cast<double>(f), exponent, 7, "float");
}

Decimal Decimal::FromDouble(double d) { return FromBinary(d, BinaryExponent(d), 15, "double"); }

double Decimal::ToDouble() const {
    constexpr double kTwoTo64 = 18446744073709551616.0;
    const uint64_t low64 = (uint64_t{mid_} << 32) | lo_;
    const double value = (RuntimeUnsignedToDouble(low64) + static_cast<double>(hi_) * kTwoTo64) /
                         kDoublePow10[scale_];
    return negative_ ? -value : value;
}

float Decimal::ToFloat() const { return static_cast<float>(ToDouble()); }

int64_t Decimal::ToInt64() const { return ToInteger<int64_t>(*this, "a 64-bit integer"); }

int32_t Decimal::ToInt32() const { return ToInteger<int32_t>(*this, "a 32-bit integer"); }

}  // namespace gs
