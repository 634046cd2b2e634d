// The shortcuts of the Decimal arithmetic (order at one scale or against zero, adding a zero,
// dropping digits of a coefficient that fits 64 bits) against the general way they replace,
// kept here as it was, over a large random table of values and scales.
#include <gtest/gtest.h>

#include <algorithm>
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

// Random values of every width (zero, small, 32, 64 and 95 bits), scale and sign; a value's
// twin at another scale is added now and then so equal values meet.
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
        if (random() % 4 == 0 && scale < 28 && coefficient < kCoefficientLimit / 10) {
            table.push_back(DecimalAccess::Make(coefficient * 10, scale + 1, negative));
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
