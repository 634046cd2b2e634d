#pragma once
// Internal arithmetic of the Decimal sources: 128-bit coefficients, powers of ten, and a small wide
// integer for exact intermediate results (sums and products) that pass 96 bits before rounding.
#include <array>
#include <cstdint>

#include "engine/util/Decimal.h"

namespace gs {

namespace decimal_detail {

__extension__ typedef unsigned __int128 U128;

inline constexpr int kMaxScale = 28;
// Every coefficient is below 2^96.
inline constexpr U128 kCoefficientLimit = U128(1) << 96;

constexpr std::array<U128, 39> MakePowersOfTen() {
    std::array<U128, 39> powers{};
    powers[0] = 1;
    for (size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}
// 10^n for n in 0..38.
inline constexpr std::array<U128, 39> kPow10 = MakePowersOfTen();

inline constexpr std::array<uint32_t, 10> kPow10U32 = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// Divides by the constant P (at most 10^9) in 32-bit steps so the compiler turns every step into
// a multiplication; returns the remainder.
template <uint32_t P>
inline uint32_t DivideByConstant(U128& value) {
    uint64_t rest = 0;
    U128 quotient = 0;
    for (int shift = 96; shift >= 0; shift -= 32) {
        const uint64_t part = (rest << 32) | static_cast<uint32_t>(value >> shift);
        quotient |= U128(part / P) << shift;
        rest = part % P;
    }
    value = quotient;
    return static_cast<uint32_t>(rest);
}

// Divides by 10^n (1 <= n <= 9); returns the remainder.
uint32_t DivideByPowerOfTen(U128& value, int n);

// value mod 10 without a 128-bit division (2^64 = 6 mod 10).
inline uint32_t LastDigit(U128 value) {
    const auto high = static_cast<uint64_t>(value >> 64);
    const auto low = static_cast<uint64_t>(value);
    return static_cast<uint32_t>((high % 10 * 6 + low % 10) % 10);
}

// Unsigned integer of up to 224 bits in 32-bit limbs, least significant first: holds a product of
// two coefficients (192 bits) or a coefficient scaled by 10^28 plus another (190 bits).
class WideInt {
  public:
    explicit WideInt(U128 value);
    static WideInt Product(U128 a, U128 b);

    void MultiplyBy(uint32_t factor);
    void MultiplyByPowerOfTen(int n);
    void Add(U128 value);
    void Subtract(U128 value);  // requires *this >= value
    bool IsLessThan(U128 value) const;
    bool IsZero() const;
    bool FitsCoefficient() const {
        return limbs_[3] == 0 && limbs_[4] == 0 && limbs_[5] == 0 && limbs_[6] == 0;
    }
    bool IsOdd() const { return (limbs_[0] & 1) != 0; }
    int BitLength() const;
    U128 Low128() const;
    void Increment() { Add(1); }
    // Divides by 10^n (1 <= n <= 9); returns the remainder.
    uint32_t DivideByPowerOfTen(int n);

  private:
    WideInt() = default;
    template <uint32_t P>
    uint32_t DivideBy();

    static constexpr int kLimbs = 7;
    std::array<uint32_t, kLimbs> limbs_{};
};

// Drops the fewest low digits of an exact value at `scale` (rounding half to even on the exact
// value) so that the coefficient fits 96 bits and the scale 28. Returns false when that would need
// a negative scale (the value is too large for a Decimal).
bool RoundToFit(WideInt& value, int& scale);

}  // namespace decimal_detail

// Raw access to a Decimal's coefficient for the arithmetic helpers.
struct DecimalAccess {
    static decimal_detail::U128 Coefficient(const Decimal& d) {
        return (decimal_detail::U128(d.hi_) << 64) | (decimal_detail::U128(d.mid_) << 32) | d.lo_;
    }
    // coefficient < 2^96 and scale 0..28 are the caller's promise.
    static Decimal Make(decimal_detail::U128 coefficient, int scale, bool negative) {
        return Decimal(static_cast<uint32_t>(coefficient), static_cast<uint32_t>(coefficient >> 32),
                       static_cast<uint32_t>(coefficient >> 64), scale, negative);
    }
};

}  // namespace gs
