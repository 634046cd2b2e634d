#include "engine/util/Decimal.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/util/DecimalWide.h"

namespace gs {

using decimal_detail::kCoefficientLimit;
using decimal_detail::kMaxScale;
using decimal_detail::kPow10;
using decimal_detail::kPow10U32;
using decimal_detail::U128;
using decimal_detail::WideInt;

constinit const Decimal Decimal::Max{0xFFFFFFFFU, 0xFFFFFFFFU, 0xFFFFFFFFU, 0, false};
constinit const Decimal Decimal::Min{0xFFFFFFFFU, 0xFFFFFFFFU, 0xFFFFFFFFU, 0, true};
constinit const Decimal Decimal::Zero{0U, 0U, 0U, 0, false};
constinit const Decimal Decimal::One{1U, 0U, 0U, 0, false};

namespace {

// Coefficient, scale and sign taken apart for arithmetic.
struct Parts {
    U128 coefficient;
    int scale;
    bool negative;
};

Parts Split(const Decimal& d) { return {DecimalAccess::Coefficient(d), d.Scale(), d.IsNegative()}; }

Decimal Make(U128 coefficient, int scale, bool negative) {
    return DecimalAccess::Make(coefficient, scale, negative);
}

Decimal Saturated(bool negative) { return negative ? Decimal::Min : Decimal::Max; }

// Rounds an exact wide value into a Decimal; on overflow stores the saturated value instead.
bool FinishWide(WideInt& value, int scale, bool negative, Decimal& out) {
    if (!decimal_detail::RoundToFit(value, scale)) {
        out = Saturated(negative);
        return false;
    }
    out = Make(value.Low128(), scale, negative);
    return true;
}

// value * 10^k (k <= 9) for a coefficient: one 64-bit product when it fits 64 bits.
U128 ScaleUp(U128 value, int k) {
    if ((value >> 64) != 0) return value * kPow10[k];
    return U128(static_cast<uint64_t>(value)) * kPow10U32[static_cast<size_t>(k)];
}

// a + b (b negated when `subtract`): exact at the larger scale, then as few digits dropped as the
// 96-bit coefficient needs. Returns false on overflow with `out` saturated.
bool AddCore(const Decimal& left, const Decimal& right, bool subtract, Decimal& out) {
    if (right.LeavesUnchanged(left)) {
        out = left;  // nothing added and no scale gained
        return true;
    }
    Parts a = Split(left);
    Parts b = Split(right);
    b.negative = b.negative != subtract;
    if (a.scale > b.scale) std::swap(a, b);  // a has the smaller scale and is scaled up
    const int scale = b.scale;
    const int shift = b.scale - a.scale;
    if (a.coefficient == 0) {
        out = Make(b.coefficient, scale, b.negative);
        return true;
    }
    if (shift > 9) {
        WideInt value(a.coefficient);
        value.MultiplyByPowerOfTen(shift);
        bool negative = a.negative;
        if (a.negative == b.negative) {
            value.Add(b.coefficient);
        } else if (value.IsLessThan(b.coefficient)) {
            out = Make(b.coefficient - value.Low128(), scale, b.negative);
            return true;
        } else {
            value.Subtract(b.coefficient);
        }
        return FinishWide(value, scale, negative, out);
    }
    // a * 10^9 + b stays below 2^127.
    const U128 scaled = ScaleUp(a.coefficient, shift);
    U128 magnitude;
    bool negative;
    if (a.negative == b.negative) {
        magnitude = scaled + b.coefficient;
        negative = a.negative;
    } else if (scaled >= b.coefficient) {
        magnitude = scaled - b.coefficient;
        negative = a.negative;
    } else {
        magnitude = b.coefficient - scaled;
        negative = b.negative;
    }
    if (magnitude < kCoefficientLimit) {
        out = Make(magnitude, scale, negative);
        return true;
    }
    WideInt value(magnitude);
    return FinishWide(value, scale, negative, out);
}

// Half-to-even division of a 64-bit product by 10^drop (1 <= drop <= 19).
uint64_t DropDigits(uint64_t value, int drop) {
    const auto power = static_cast<uint64_t>(kPow10[drop]);
    uint64_t quotient = value / power;
    const uint64_t remainder = value % power;
    const uint64_t half = power / 2;
    if (remainder > half || (remainder == half && (quotient & 1) != 0)) ++quotient;
    return quotient;
}

// a * b: exact at scale s1 + s2, then rounded to fit. Returns false on overflow with `out`
// saturated.
bool MulCore(const Decimal& left, const Decimal& right, Decimal& out) {
    const Parts a = Split(left);
    const Parts b = Split(right);
    int scale = a.scale + b.scale;
    const bool negative = a.negative != b.negative;
    constexpr U128 k32 = U128(1) << 32;
    constexpr U128 k64 = U128(1) << 64;
    if (a.coefficient < k32 && b.coefficient < k32) {
        // Small operands keep a zero product's scale, as the runtime does.
        uint64_t product =
            static_cast<uint64_t>(a.coefficient) * static_cast<uint64_t>(b.coefficient);
        if (scale > kMaxScale) {
            if (scale > kMaxScale + 19) {
                out = Decimal::Zero;
                return true;
            }
            product = DropDigits(product, scale - kMaxScale);
            scale = kMaxScale;
        }
        out = Make(product, scale, negative);
        return true;
    }
    // Larger operands give a plain zero for a zero product.
    WideInt value(0);
    if (a.coefficient < k64 && b.coefficient < k64) {
        const U128 product = a.coefficient * b.coefficient;
        if (product == 0) {
            out = Decimal::Zero;
            return true;
        }
        if (product < kCoefficientLimit && scale <= kMaxScale) {
            out = Make(product, scale, negative);
            return true;
        }
        value = WideInt(product);
    } else {
        value = WideInt::Product(a.coefficient, b.coefficient);
    }
    if (value.IsZero()) {
        out = Decimal::Zero;
        return true;
    }
    return FinishWide(value, scale, negative, out);
}

enum class DivideStatus { Ok, Overflow, DivideByZero };

// kRoomBound[k] = ceil(2^96 / 10^k): quotient * 10^k < 2^96 exactly when quotient < it (10^k
// never divides 2^96 for k >= 1).
constexpr std::array<U128, 10> MakeRoomBounds() {
    std::array<U128, 10> bounds{};
    for (size_t k = 0; k < bounds.size(); ++k)
        bounds[k] = (kCoefficientLimit + kPow10[k] - 1) / kPow10[k];
    return bounds;
}
constexpr std::array<U128, 10> kRoomBound = MakeRoomBounds();

// The largest k <= 9 (and scale + k <= 28) for which quotient * 10^k still fits 96 bits.
int ScaleRoom(U128 quotient, int scale) {
    int k = std::min(9, kMaxScale - scale);
    while (k > 0 && quotient >= kRoomBound[static_cast<size_t>(k)]) --k;
    return k;
}

// value / divisor, the rest in `rest`; in 64 bits when both fit them (most do).
U128 DivideWithRest(U128 value, U128 divisor, U128& rest) {
    if (((value | divisor) >> 64) == 0) {
        const auto narrow = static_cast<uint64_t>(value);
        const auto by = static_cast<uint64_t>(divisor);
        rest = narrow % by;
        return narrow / by;
    }
    rest = value % divisor;
    return value / divisor;
}

// A quotient that reached 2^96 loses its last digit (half to even, `sticky` for a non-zero rest).
bool DropOverflowDigit(U128& quotient, int& scale, bool sticky) {
    if (--scale < 0) return false;
    const uint32_t digit = decimal_detail::DivideByPowerOfTen(quotient, 1);
    if (digit > 5 || (digit == 5 && (sticky || (quotient & 1) != 0))) ++quotient;
    return true;
}

// Removes trailing zeros down to scale 0 (a zero quotient ends at scale 0); a wide coefficient
// loses eight at a time first.
void StripTrailingZeros(U128& coefficient, int& scale) {
    if (decimal_detail::LastDigit(coefficient) != 0) return;
    if ((coefficient >> 64) == 0) {
        // In 64 bits one digit at a time is cheaper than trial divisions.
        auto narrow = static_cast<uint64_t>(coefficient);
        while (scale > 0 && narrow % 10 == 0) {
            narrow /= 10;
            --scale;
        }
        coefficient = narrow;
        return;
    }
    for (const int digits : {8, 4, 2, 1}) {
        while (scale >= digits) {
            U128 reduced = coefficient;
            if (decimal_detail::DivideByPowerOfTen(reduced, digits) != 0) break;
            coefficient = reduced;
            scale -= digits;
        }
    }
}

// a / b the runtime's way: exact at the natural scale when the division leaves no remainder,
// otherwise developed to as many digits as fit (half to even) with trailing zeros removed.
DivideStatus DivCore(const Decimal& left, const Decimal& right, Decimal& out) {
    const Parts a = Split(left);
    const Parts b = Split(right);
    if (b.coefficient == 0) return DivideStatus::DivideByZero;
    const bool negative = a.negative != b.negative;
    int scale = a.scale - b.scale;
    U128 remainder = 0;
    U128 quotient = DivideWithRest(a.coefficient, b.coefficient, remainder);
    bool developed = false;
    auto overflow = [&] {
        out = Saturated(negative);
        return DivideStatus::Overflow;
    };
    for (;;) {
        if (remainder == 0) {
            if (scale >= 0) break;
            const int k = std::min(9, -scale);
            quotient *= kPow10[k];
            if (quotient >= kCoefficientLimit) return overflow();
            scale += k;
            continue;
        }
        developed = true;
        const int k = ScaleRoom(quotient, scale);
        if (k < 9 && scale + k < 0) return overflow();
        if (k == 0) {
            const U128 twice = remainder << 1;
            if (twice > b.coefficient || (twice == b.coefficient && (quotient & 1) != 0)) {
                if (++quotient == kCoefficientLimit && !DropOverflowDigit(quotient, scale, true)) {
                    return overflow();
                }
            }
            break;
        }
        const U128 power = kPow10[k];
        quotient =
            quotient * power + DivideWithRest(ScaleUp(remainder, k), b.coefficient, remainder);
        scale += k;
        if (quotient >= kCoefficientLimit) {
            if (!DropOverflowDigit(quotient, scale, remainder != 0)) return overflow();
            break;
        }
    }
    if (developed) StripTrailingZeros(quotient, scale);
    out = Make(quotient, scale, negative);
    return DivideStatus::Ok;
}

// (value * 10^shift) mod divisor without leaving 128 bits.
U128 ScaledModulo(U128 value, int shift, U128 divisor) {
    U128 rest = value % divisor;
    for (; shift > 0; shift -= 9) rest = rest * kPow10[std::min(shift, 9)] % divisor;
    return rest;
}

// a's coefficient brought up by 10^shift against b's. Each step stays within 128 bits (64 bits
// times 10^19, or 96 bits times 10^9); a value past 2^96 is already the larger.
int CompareScaledUp(U128 a, int shift, U128 b) {
    while (shift > 0) {
        const bool narrow = (a >> 64) == 0;
        const int step = std::min(shift, narrow ? 19 : 9);
        const auto power = static_cast<uint64_t>(kPow10[step]);
        a = narrow ? U128(static_cast<uint64_t>(a)) * power : a * power;
        if (a >= kCoefficientLimit) return 1;
        shift -= step;
    }
    return a < b ? -1 : (a > b ? 1 : 0);
}

int CompareMagnitude(const Parts& a, const Parts& b) {
    if (a.scale <= b.scale) return CompareScaledUp(a.coefficient, b.scale - a.scale, b.coefficient);
    return -CompareScaledUp(b.coefficient, a.scale - b.scale, a.coefficient);
}

// The coefficients alone: the high word, then the middle and low words together.
int CompareCoefficients(const Decimal& a, const Decimal& b) {
    if (a.Hi() != b.Hi()) return a.Hi() < b.Hi() ? -1 : 1;
    const uint64_t low = (uint64_t{a.Mid()} << 32) | a.Lo();
    const uint64_t otherLow = (uint64_t{b.Mid()} << 32) | b.Lo();
    return low < otherLow ? -1 : (low > otherLow ? 1 : 0);
}

int Compare(const Decimal& left, const Decimal& right) {
    const bool negative = left.IsNegative();
    if (negative != right.IsNegative()) return negative ? -1 : 1;  // zero is never negative
    int magnitude = 0;
    if (left.Scale() == right.Scale() || left.IsZero() || right.IsZero()) {
        // At one scale (and against zero at any) the coefficients compare as they are.
        magnitude = CompareCoefficients(left, right);
    } else {
        magnitude = CompareMagnitude(Split(left), Split(right));
    }
    return negative ? -magnitude : magnitude;
}

enum class RoundMode { ToEven, AwayFromZero, TowardZero, Floor, Ceiling };

// Rounds to `decimals` places (only ever fewer than the scale).
Decimal RoundTo(const Decimal& d, int decimals, RoundMode mode) {
    const Parts p = Split(d);
    if (decimals >= p.scale) return d;
    const U128 power = kPow10[p.scale - decimals];
    U128 quotient = p.coefficient / power;
    const U128 remainder = p.coefficient % power;
    bool up = false;
    switch (mode) {
        case RoundMode::ToEven:
            up = remainder * 2 > power || (remainder * 2 == power && (quotient & 1) != 0);
            break;
        case RoundMode::AwayFromZero:
            up = remainder * 2 >= power;
            break;
        case RoundMode::TowardZero:
            break;
        case RoundMode::Floor:
            up = remainder != 0 && p.negative;
            break;
        case RoundMode::Ceiling:
            up = remainder != 0 && !p.negative;
            break;
    }
    if (up) ++quotient;
    return Make(quotient, decimals, p.negative);
}

[[noreturn]] void ThrowOverflow(const char* operation) {
    throw DecimalOverflow(std::string("Decimal ") + operation + " overflow");
}

}  // namespace

Decimal Decimal::FromParts(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, int scale) {
    if (scale < 0 || scale > kMaxScale) {
        throw std::out_of_range("Decimal scale " + std::to_string(scale) + " is outside 0..28");
    }
    return Decimal(lo, mid, hi, scale, negative);
}

Decimal Decimal::Sum(const Decimal& a, const Decimal& b, bool subtract) {
    Decimal out;
    if (!AddCore(a, b, subtract, out)) ThrowOverflow(subtract ? "subtraction" : "addition");
    return out;
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    Decimal out;
    if (!MulCore(a, b, out)) ThrowOverflow("multiplication");
    return out;
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    Decimal out;
    switch (DivCore(a, b, out)) {
        case DivideStatus::Ok:
            return out;
        case DivideStatus::Overflow:
            ThrowOverflow("division");
        case DivideStatus::DivideByZero:
            break;
    }
    throw DecimalDivideByZero("Decimal division by zero");
}

// The remainder keeps the dividend's sign and the larger scale; a dividend smaller than the
// divisor comes back unchanged (the runtime does the same).
Decimal operator%(const Decimal& left, const Decimal& right) {
    const Parts a = Split(left);
    const Parts b = Split(right);
    if (b.coefficient == 0) throw DecimalDivideByZero("Decimal remainder by zero");
    if (a.coefficient == 0) return left;
    const int order = CompareMagnitude(a, b);
    const int scale = std::max(a.scale, b.scale);
    if (order == 0) return Make(0, scale, false);
    if (order < 0) return left;
    // |b| < |a|, so b scaled to a's larger scale still fits.
    if (a.scale >= b.scale) {
        return Make(a.coefficient % (b.coefficient * kPow10[a.scale - b.scale]), scale, a.negative);
    }
    return Make(ScaledModulo(a.coefficient, b.scale - a.scale, b.coefficient), scale, a.negative);
}

Decimal Decimal::operator-() const { return Decimal(lo_, mid_, hi_, scale_, !negative_); }

std::optional<Decimal> Decimal::CheckedAdd(const Decimal& a, const Decimal& b) {
    Decimal out;
    if (!AddCore(a, b, false, out)) return std::nullopt;
    return out;
}

std::optional<Decimal> Decimal::CheckedSub(const Decimal& a, const Decimal& b) {
    Decimal out;
    if (!AddCore(a, b, true, out)) return std::nullopt;
    return out;
}

std::optional<Decimal> Decimal::CheckedMul(const Decimal& a, const Decimal& b) {
    Decimal out;
    if (!MulCore(a, b, out)) return std::nullopt;
    return out;
}

std::optional<Decimal> Decimal::CheckedDiv(const Decimal& a, const Decimal& b) {
    Decimal out;
    if (DivCore(a, b, out) != DivideStatus::Ok) return std::nullopt;
    return out;
}

Decimal Decimal::SaturatingAdd(const Decimal& a, const Decimal& b) {
    Decimal out;
    AddCore(a, b, false, out);
    return out;
}

Decimal Decimal::SaturatingSub(const Decimal& a, const Decimal& b) {
    Decimal out;
    AddCore(a, b, true, out);
    return out;
}

Decimal Decimal::SaturatingMul(const Decimal& a, const Decimal& b) {
    Decimal out;
    MulCore(a, b, out);
    return out;
}

bool operator==(const Decimal& a, const Decimal& b) {
    if (a.Scale() == b.Scale()) return a.IsIdentical(b);
    return Compare(a, b) == 0;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    const int order = Compare(a, b);
    if (order < 0) return std::strong_ordering::less;
    return order > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
}

Decimal Decimal::Floor(const Decimal& d) { return RoundTo(d, 0, RoundMode::Floor); }

Decimal Decimal::Ceiling(const Decimal& d) { return RoundTo(d, 0, RoundMode::Ceiling); }

Decimal Decimal::Truncate(const Decimal& d) { return RoundTo(d, 0, RoundMode::TowardZero); }

Decimal Decimal::Round(const Decimal& d, int decimals, MidpointRounding mode) {
    if (decimals < 0 || decimals > kMaxScale) {
        throw std::out_of_range("Decimal::Round decimals " + std::to_string(decimals) +
                                " is outside 0..28");
    }
    return RoundTo(d, decimals,
                   mode == MidpointRounding::ToEven ? RoundMode::ToEven : RoundMode::AwayFromZero);
}

}  // namespace gs
