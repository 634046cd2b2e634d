/*
 * Does exact arithmetic on seven 32-bit limbs and brings the result back to a 96-bit coefficient
 * with a scale of at most 28. A value is built from a coefficient or a product, then scaled, added
 * to or subtracted from in place, with no digit lost as long as it stays below 2^224. RoundToFit
 * comes last: it divides by powers of ten, tracks what was cut off and rounds once. Both division
 * paths turn a run-time exponent into a compile-time divisor through the same switch.
 */
#include "engine/util/DecimalWide.h"

#include <algorithm>
#include <bit>

namespace gs::decimal_detail {

namespace {

// Calls f with the constant 10^n as a template argument (1 <= n <= 9).
template <typename F>
uint32_t WithPowerOfTen(int n, F&& f) {
    // An n outside 1 to 9 is not rejected: 0 would reach the default and divide by 10^9.
    switch (n) {
        case 1:
            return f.template operator()<10U>();
        case 2:
            return f.template operator()<100U>();
        case 3:
            return f.template operator()<1000U>();
        case 4:
            return f.template operator()<10000U>();
        case 5:
            return f.template operator()<100000U>();
        case 6:
            return f.template operator()<1000000U>();
        case 7:
            return f.template operator()<10000000U>();
        case 8:
            return f.template operator()<100000000U>();
        default:
            return f.template operator()<1000000000U>();
    }
}

}  // namespace

uint32_t DivideByPowerOfTen(U128& value, int n) {
    return WithPowerOfTen(n, [&value]<uint32_t P>() {
        if ((value >> 64) != 0) return DivideByConstant<P>(value);
        // Most coefficients fit 64 bits: one step instead of four.
        const auto narrow = static_cast<uint64_t>(value);
        value = narrow / P;
        return static_cast<uint32_t>(narrow % P);
    });
}

WideInt::WideInt(U128 value) {
    for (int i = 0; i < 4; ++i) limbs_[i] = static_cast<uint32_t>(value >> (32 * i));
}

WideInt WideInt::Product(U128 a, U128 b) {
    WideInt result;
    const WideInt left(a), right(b);
    // Only the low three limbs of each operand are read, so both must be below 2^96.
    for (int i = 0; i < 3; ++i) {
        uint64_t carry = 0;
        for (int j = 0; j < 3; ++j) {
            // Cannot overflow: (2^32-1)^2 plus two addends of 2^32-1 is exactly 2^64-1.
            const uint64_t sum =
                uint64_t{left.limbs_[i]} * right.limbs_[j] + result.limbs_[i + j] + carry;
            result.limbs_[i + j] = static_cast<uint32_t>(sum);
            carry = sum >> 32;
        }
        result.limbs_[i + 3] = static_cast<uint32_t>(carry);
    }
    return result;
}

void WideInt::MultiplyBy(uint32_t factor) {
    uint64_t carry = 0;
    for (uint32_t& limb : limbs_) {
        const uint64_t product = uint64_t{limb} * factor + carry;
        limb = static_cast<uint32_t>(product);
        carry = product >> 32;
    }
}

void WideInt::MultiplyByPowerOfTen(int n) {
    // Works in chunks that fit a 32-bit factor: n = 20 multiplies by 10^9, 10^9 and 10^2. Zero or
    // less leaves the value alone.
    for (; n > 0; n -= 9) MultiplyBy(kPow10U32[std::min(n, 9)]);
}

void WideInt::Add(U128 value) {
    uint64_t carry = 0;
    for (int i = 0; i < kLimbs; ++i) {
        const uint64_t part = i < 4 ? static_cast<uint32_t>(value >> (32 * i)) : 0;
        const uint64_t sum = uint64_t{limbs_[i]} + part + carry;
        limbs_[i] = static_cast<uint32_t>(sum);
        carry = sum >> 32;
    }
}

void WideInt::Subtract(U128 value) {
    uint64_t borrow = 0;
    for (int i = 0; i < kLimbs; ++i) {
        // Kept in 64 bits because a limb of 2^32-1 plus a borrow is 2^32, which would wrap to 0.
        const uint64_t part = (i < 4 ? static_cast<uint32_t>(value >> (32 * i)) : 0) + borrow;
        borrow = limbs_[i] < part ? 1 : 0;
        limbs_[i] = static_cast<uint32_t>(uint64_t{limbs_[i]} - part);
    }
}

bool WideInt::IsLessThan(U128 value) const {
    for (int i = kLimbs - 1; i >= 4; --i) {
        if (limbs_[i] != 0) return false;
    }
    return Low128() < value;
}

bool WideInt::IsZero() const {
    return std::all_of(limbs_.begin(), limbs_.end(), [](uint32_t limb) { return limb == 0; });
}

int WideInt::BitLength() const {
    for (int i = kLimbs - 1; i >= 0; --i) {
        // For 2^96, limb 3 holds 1, giving 96 + 1 = 97.
        if (limbs_[i] != 0) return 32 * i + std::bit_width(limbs_[i]);
    }
    return 0;
}

U128 WideInt::Low128() const {
    U128 value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 32) | limbs_[i];
    return value;
}

template <uint32_t P>
uint32_t WideInt::DivideBy() {
    int top = kLimbs - 1;
    while (top > 0 && limbs_[top] == 0) --top;
    uint64_t rest = 0;
    for (int i = top; i >= 0; --i) {
        const uint64_t part = (rest << 32) | limbs_[i];
        // The carried rest is below P, so the quotient always fits one limb.
        limbs_[i] = static_cast<uint32_t>(part / P);
        rest = part % P;
    }
    return static_cast<uint32_t>(rest);
}

uint32_t WideInt::DivideByPowerOfTen(int n) {
    return WithPowerOfTen(n, [this]<uint32_t P>() { return DivideBy<P>(); });
}

bool RoundToFit(WideInt& value, int& scale) {
    int drop = std::max(0, scale - kMaxScale);
    const int bits = value.BitLength();
    if (bits > 96) {
        // A lower bound of the digits to drop: 77/256 is just under log10(2).
        drop = std::max(drop, ((bits - 97) * 77 >> 8) + 1);
    }
    if (drop == 0) return true;
    // The scale cannot go below zero. Here value is still untouched; the later false return leaves
    // it already divided.
    if (drop > scale) return false;

    uint32_t sticky = 0, remainder = 0, power = 1;
    for (int left = drop; left > 0; left -= 9) {
        // Dropping 11 digits takes 9, then 2: remainder holds the top two, compared with half of
        // 100, while sticky records whether the lower nine held anything, which breaks a tie
        // upwards.
        sticky |= remainder;
        const int n = std::min(left, 9);
        remainder = value.DivideByPowerOfTen(n);
        power = kPow10U32[n];
    }
    for (;;) {
        // The estimate may be one digit short, so the real size decides.
        while (!value.FitsCoefficient()) {
            if (drop == scale) return false;
            sticky |= remainder;
            remainder = value.DivideByPowerOfTen(1);
            power = 10;
            ++drop;
        }
        const uint32_t half = power / 2;
        const bool roundUp =
            remainder > half || (remainder == half && (sticky != 0 || value.IsOdd()));
        if (!roundUp) break;
        value.Increment();
        if (value.FitsCoefficient()) break;
        // Rounding carried to 2^96: the value is now exact, one more digit goes.
        sticky = 0;
        // The next pass cuts the final 6 of 2^96 and rounds up again, to
        // 7922816251426433759354395034.
        remainder = 0;
    }
    scale -= drop;
    return true;
}

}  // namespace gs::decimal_detail
