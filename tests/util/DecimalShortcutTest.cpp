// The shortcuts of the Decimal arithmetic (order at one scale or against zero, adding a zero,
// 64-bit steps of a division, dropping digits of a coefficient that fits 64 bits) against the
// general way they replace, kept here as it was, over a large random table of values and scales.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "engine/util/Decimal.h"
#include "engine/util/DecimalWide.h"

namespace gs {
namespace {

using decimal_detail::kCoefficientLimit;
using decimal_detail::kPow10;
using decimal_detail::U128;
using decimal_detail::WideInt;

struct Parts {
    U128 coefficient;
    int scale;
    bool negative;
};

Parts Split(const Decimal& d) { return {DecimalAccess::Coefficient(d), d.Scale(), d.IsNegative()}; }

// The general order: the smaller scale brought up to the larger one.
int GeneralCompare(const Decimal& left, const Decimal& right) {
    Parts a = Split(left);
    Parts b = Split(right);
    if (a.negative != b.negative) return a.negative ? -1 : 1;
    const bool negative = a.negative;
    bool swapped = false;
    if (a.scale > b.scale) {
        std::swap(a, b);
        swapped = true;
    }
    int result = 0;
    for (int shift = b.scale - a.scale; shift > 0 && result == 0; shift -= 9) {
        a.coefficient *= kPow10[std::min(shift, 9)];
        if (a.coefficient >= kCoefficientLimit) result = 1;
    }
    if (result == 0)
        result = a.coefficient < b.coefficient ? -1 : (a.coefficient > b.coefficient ? 1 : 0);
    if (swapped) result = -result;
    return negative ? -result : result;
}

// The general sum (no overflow in the table below: operands stay under 2^95).
Decimal GeneralAdd(const Decimal& left, const Decimal& right) {
    Parts a = Split(left);
    Parts b = Split(right);
    if (a.scale > b.scale) std::swap(a, b);
    const int scale = b.scale;
    const int shift = b.scale - a.scale;
    if (a.coefficient == 0) return DecimalAccess::Make(b.coefficient, scale, b.negative);
    WideInt value(a.coefficient);
    value.MultiplyByPowerOfTen(shift);
    bool negative = a.negative;
    if (a.negative == b.negative) {
        value.Add(b.coefficient);
    } else if (value.IsLessThan(b.coefficient)) {
        return DecimalAccess::Make(b.coefficient - value.Low128(), scale, b.negative);
    } else {
        value.Subtract(b.coefficient);
    }
    int rounded = scale;
    if (!decimal_detail::RoundToFit(value, rounded)) return negative ? Decimal::Min : Decimal::Max;
    return DecimalAccess::Make(value.Low128(), rounded, negative);
}

// The general quotient, developed in 128-bit steps (nullopt on overflow or division by zero).
std::optional<Decimal> GeneralDivide(const Decimal& left, const Decimal& right) {
    const Parts a = Split(left);
    const Parts b = Split(right);
    if (b.coefficient == 0) return std::nullopt;
    const bool negative = a.negative != b.negative;
    int scale = a.scale - b.scale;
    U128 quotient = a.coefficient / b.coefficient;
    U128 remainder = a.coefficient % b.coefficient;
    bool developed = false;
    const auto dropDigit = [&](bool sticky) {
        if (--scale < 0) return false;
        const uint32_t digit = decimal_detail::DivideByPowerOfTen(quotient, 1);
        if (digit > 5 || (digit == 5 && (sticky || (quotient & 1) != 0))) ++quotient;
        return true;
    };
    for (;;) {
        if (remainder == 0) {
            if (scale >= 0) break;
            const int k = std::min(9, -scale);
            quotient *= kPow10[k];
            if (quotient >= kCoefficientLimit) return std::nullopt;
            scale += k;
            continue;
        }
        developed = true;
        int k = std::min(9, 28 - scale);
        while (k > 0 && quotient * kPow10[k] >= kCoefficientLimit) --k;
        if (k < 9 && scale + k < 0) return std::nullopt;
        if (k == 0) {
            const U128 twice = remainder << 1;
            if (twice > b.coefficient || (twice == b.coefficient && (quotient & 1) != 0)) {
                if (++quotient == kCoefficientLimit && !dropDigit(true)) return std::nullopt;
            }
            break;
        }
        const U128 scaledRemainder = remainder * kPow10[k];
        quotient = quotient * kPow10[k] + scaledRemainder / b.coefficient;
        remainder = scaledRemainder % b.coefficient;
        scale += k;
        if (quotient >= kCoefficientLimit) {
            if (!dropDigit(remainder != 0)) return std::nullopt;
            break;
        }
    }
    if (developed) {
        while (scale > 0 && quotient % 10 == 0) {
            quotient /= 10;
            --scale;
        }
    }
    return DecimalAccess::Make(quotient, scale, negative);
}

// Random values of every width (zero, small, 32, 64 and 95 bits), scale and sign; a value's
// twin at a larger scale is added now and then so equal values meet.
std::vector<Decimal> RandomTable(size_t count) {
    std::mt19937_64 random(2024);
    std::vector<Decimal> table;
    const int widths[] = {0, 4, 20, 32, 40, 64, 80, 95};
    while (table.size() < count) {
        const int width = widths[random() % std::size(widths)];
        U128 coefficient = (U128(random()) << 64) | random();
        coefficient = width == 0 ? 0 : coefficient >> (128 - width);
        const int scale = static_cast<int>(random() % 29);
        const bool negative = random() % 3 == 0;
        table.push_back(DecimalAccess::Make(coefficient, scale, negative));
        const int up = scale < 28 ? 1 + static_cast<int>(random() % (28 - scale)) : 0;
        if (random() % 4 == 0 && up > 0 && coefficient < kCoefficientLimit / kPow10[up]) {
            table.push_back(DecimalAccess::Make(coefficient * kPow10[up], scale + up, negative));
        }
    }
    return table;
}

TEST(DecimalShortcut, OrderMatchesTheGeneralComparison) {
    const std::vector<Decimal> table = RandomTable(3000);
    for (size_t i = 0; i < table.size(); ++i) {
        for (size_t j = i; j < table.size(); j += 1 + i % 7) {
            const Decimal& a = table[i];
            const Decimal& b = table[j];
            const int expected = GeneralCompare(a, b);
            const auto order = a <=> b;
            const int got = order < 0 ? -1 : (order > 0 ? 1 : 0);
            ASSERT_EQ(got, expected) << a << " vs " << b;
            ASSERT_EQ(a == b, expected == 0) << a << " vs " << b;
        }
    }
}

TEST(DecimalShortcut, SumsAndDifferencesMatchTheGeneralSum) {
    std::vector<Decimal> table = RandomTable(4000);
    // Zeros at every scale on either side are the shortcut's own case.
    for (int scale = 0; scale <= 28; ++scale)
        table.push_back(Decimal::FromParts(0, 0, 0, false, scale));
    std::mt19937 random(99);
    for (size_t i = 0; i < table.size(); ++i) {
        const Decimal& a = table[i];
        for (int k = 0; k < 40; ++k) {
            const Decimal& b = table[random() % table.size()];
            ASSERT_TRUE((a + b).IsIdentical(GeneralAdd(a, b))) << a << " + " << b;
            ASSERT_TRUE((a - b).IsIdentical(GeneralAdd(a, -b))) << a << " - " << b;
        }
    }
}

TEST(DecimalShortcut, QuotientsMatchTheGeneralDivision) {
    std::vector<Decimal> table = RandomTable(3000);
    // Hit points and levels as the battle divides them: whole numbers, often alike.
    std::mt19937_64 random(17);
    for (int i = 0; i < 500; ++i) table.push_back(Decimal(static_cast<int64_t>(random() >> 20)));
    // Divisors of 2s and 5s end their quotients, often on zeros to strip.
    for (int64_t power = 1; power < (int64_t{1} << 50); power *= 2) {
        table.push_back(Decimal(power));
        table.push_back(Decimal(power * 5 * 5 * 5));
    }
    for (size_t i = 0; i < table.size(); ++i) {
        for (int k = 0; k < 30; ++k) {
            const Decimal& a = table[i];
            const Decimal& b = table[random() % table.size()];
            const std::optional<Decimal> expected = GeneralDivide(a, b);
            const std::optional<Decimal> got = Decimal::CheckedDiv(a, b);
            ASSERT_EQ(got.has_value(), expected.has_value()) << a << " / " << b;
            if (got) {
                ASSERT_TRUE(got->IsIdentical(*expected)) << a << " / " << b << " = " << *got;
            }
        }
    }
}

TEST(DecimalShortcut, DroppingDigitsMatchesPlainDivision) {
    std::mt19937_64 random(5);
    for (int i = 0; i < 200000; ++i) {
        const int width = 1 + static_cast<int>(random() % 96);
        const U128 value = ((U128(random()) << 64) | random()) >> (128 - width);
        const int n = 1 + static_cast<int>(random() % 9);
        U128 quotient = value;
        const uint32_t rest = decimal_detail::DivideByPowerOfTen(quotient, n);
        ASSERT_TRUE(quotient == value / kPow10[n] && rest == value % kPow10[n])
            << "width " << width << ", 10^" << n;
    }
}

}  // namespace
}  // namespace gs
