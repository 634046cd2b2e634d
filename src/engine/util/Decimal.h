#pragma once
// Exact decimal number with the semantics of a 96-bit .NET decimal: value = ±coefficient /
// 10^scale, coefficient < 2^96, scale 0..28. The text form keeps the scale's digits (1.50 * 2
// prints 3.00).
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace gs {

// Thrown when a result does not fit the type (callers decide what to do: saturate, refuse, ...).
class DecimalOverflow : public std::overflow_error {
  public:
    using std::overflow_error::overflow_error;
};
class DecimalDivideByZero : public std::domain_error {
  public:
    using std::domain_error::domain_error;
};
// Thrown by Parse for text that is not a decimal number; the message quotes the text.
class DecimalParseError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

enum class MidpointRounding { ToEven, AwayFromZero };

class Decimal {
  public:
    constexpr Decimal() = default;
    // NOLINTBEGIN(google-explicit-constructor): ints mix freely, as in the game
    constexpr Decimal(int v) : Decimal(static_cast<long long>(v)) {}
    constexpr Decimal(long v) : Decimal(static_cast<long long>(v)) {}
    constexpr Decimal(long long v) : Decimal(Magnitude(v), v < 0) {}
    constexpr Decimal(unsigned v) : Decimal(static_cast<unsigned long long>(v), false) {}
    constexpr Decimal(unsigned long v) : Decimal(static_cast<unsigned long long>(v), false) {}
    constexpr Decimal(unsigned long long v) : Decimal(v, false) {}
    // NOLINTEND(google-explicit-constructor)

    // Built from parts: coefficient = hi:mid:lo (96 bits), scale 0..28 (std::out_of_range
    // otherwise). Zero never carries a sign.
    static Decimal FromParts(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, int scale);
    // The runtime's (decimal)float: 7 significant digits, trailing zeros trimmed as it does.
    // Throws DecimalOverflow for NaN, infinities and values past Max.
    static Decimal FromFloat(float f);
    // The runtime's (decimal)double: 15 significant digits. Throws DecimalOverflow like FromFloat.
    static Decimal FromDouble(double d);

    // Parses "-123.450" style text (optional sign, digits, optional point and fraction; no
    // exponent, no grouping; surrounding spaces allowed). The text's scale is kept.
    static std::optional<Decimal> TryParse(std::string_view text);
    static Decimal Parse(std::string_view text);  // throws DecimalParseError

    static const Decimal Max;  // 79228162514264337593543950335
    static const Decimal Min;  // -Max
    static const Decimal Zero;
    static const Decimal One;

    std::string ToString() const;
    float ToFloat() const;
    double ToDouble() const;
    // Truncates toward zero; throws DecimalOverflow when the value does not fit.
    int32_t ToInt32() const;
    int64_t ToInt64() const;

    int Scale() const { return scale_; }
    bool IsNegative() const { return negative_; }
    bool IsZero() const { return lo_ == 0 && mid_ == 0 && hi_ == 0; }
    int Sign() const { return IsZero() ? 0 : (negative_ ? -1 : 1); }
    // Adding or subtracting this leaves `other` as it is (value and scale).
    bool LeavesUnchanged(const Decimal& other) const { return IsZero() && scale_ <= other.scale_; }

    // Arithmetic throws DecimalOverflow / DecimalDivideByZero; the Checked forms return nullopt.
    // A zero of no larger scale is answered here: sums of boosts mostly add zeros.
    friend Decimal operator+(const Decimal& a, const Decimal& b) {
        return b.LeavesUnchanged(a) ? a : Sum(a, b, false);
    }
    friend Decimal operator-(const Decimal& a, const Decimal& b) {
        return b.LeavesUnchanged(a) ? a : Sum(a, b, true);
    }
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    friend Decimal operator%(const Decimal& a, const Decimal& b);
    Decimal operator-() const;
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }
    Decimal& operator*=(const Decimal& b) { return *this = *this * b; }
    Decimal& operator/=(const Decimal& b) { return *this = *this / b; }
    Decimal& operator%=(const Decimal& b) { return *this = *this % b; }

    static std::optional<Decimal> CheckedAdd(const Decimal& a, const Decimal& b);
    static std::optional<Decimal> CheckedSub(const Decimal& a, const Decimal& b);
    static std::optional<Decimal> CheckedMul(const Decimal& a, const Decimal& b);
    static std::optional<Decimal> CheckedDiv(const Decimal& a,
                                             const Decimal& b);  // nullopt also for /0

    // Saturating forms: a result past the range becomes Max or Min instead of throwing.
    static Decimal SaturatingAdd(const Decimal& a, const Decimal& b);
    static Decimal SaturatingSub(const Decimal& a, const Decimal& b);
    static Decimal SaturatingMul(const Decimal& a, const Decimal& b);
    // The limits have scale 0 and no other scale reaches them (that would take a coefficient of
    // 2^96 or more), so a value equal to a limit is identical to it: no general comparison needed.
    bool IsSaturated() const { return IsIdentical(Max) || IsIdentical(Min); }

    // Equality and order ignore the scale (1.5 == 1.50).
    friend bool operator==(const Decimal& a, const Decimal& b);
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    // Same and equal: value and scale both match (1.5 and 1.50 are equal but not identical).
    bool IsIdentical(const Decimal& other) const {
        return lo_ == other.lo_ && mid_ == other.mid_ && hi_ == other.hi_ &&
               scale_ == other.scale_ && negative_ == other.negative_;
    }
    // Writes ToString().
    friend std::ostream& operator<<(std::ostream& out, const Decimal& d);

    static Decimal Floor(const Decimal& d);
    static Decimal Ceiling(const Decimal& d);
    static Decimal Truncate(const Decimal& d);
    // Round to `decimals` places (result scale min(scale, decimals)); default half to even.
    static Decimal Round(const Decimal& d, int decimals = 0,
                         MidpointRounding mode = MidpointRounding::ToEven);
    static Decimal Abs(const Decimal& d) { return d.IsNegative() ? -d : d; }

    // Raw parts, for formatting and hashing.
    uint32_t Lo() const { return lo_; }
    uint32_t Mid() const { return mid_; }
    uint32_t Hi() const { return hi_; }

  private:
    friend struct DecimalAccess;  // the arithmetic helpers of the Decimal sources

    // a + b or a - b; throws DecimalOverflow.
    static Decimal Sum(const Decimal& a, const Decimal& b, bool subtract);

    constexpr Decimal(uint32_t lo, uint32_t mid, uint32_t hi, int scale, bool negative)
        : lo_(lo),
          mid_(mid),
          hi_(hi),
          scale_(static_cast<uint8_t>(scale)),
          negative_(negative && (lo | mid | hi) != 0) {}
    constexpr Decimal(unsigned long long magnitude, bool negative)
        : Decimal(static_cast<uint32_t>(magnitude), static_cast<uint32_t>(magnitude >> 32), 0, 0,
                  negative) {}
    static constexpr unsigned long long Magnitude(long long v) {
        return v < 0 ? 0ULL - static_cast<unsigned long long>(v)
                     : static_cast<unsigned long long>(v);
    }

    uint32_t lo_ = 0, mid_ = 0, hi_ = 0;
    uint8_t scale_ = 0;
    bool negative_ = false;
};

}  // namespace gs
