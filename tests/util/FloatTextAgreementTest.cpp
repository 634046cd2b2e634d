// Float texts made in integer arithmetic against the digit-string way they were made before:
// every format and the general form must agree byte for byte on a large spread of floats.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "engine/util/NumberFormat.h"

namespace gs {
namespace {

// The previous way: the exact decimal expansion (17 digits, or 120 when those end in zeros),
// rounded half up to 7 significant digits, then laid out.
namespace previous {

// The value is 0.d1d2d3... times ten to the power of point, so 123.45 is digits "12345" with point
// 3, and 0.05 is digits "5" with point -1. Zero is the default state: no digits, point 0 and no
// sign.
struct DigitString {
    std::string digits;
    int point = 0;
    bool negative = false;
};

void MakeZero(DigitString& number) { number = DigitString{}; }

void KeepDigits(DigitString& number, int count) {
    if (count < 0) {
        MakeZero(number);
        return;
    }
    // Negative counts are gone by here, so the cast cannot wrap to a huge size. With nothing to
    // drop, the digits stay as they are.
    if (static_cast<size_t>(count) >= number.digits.size()) return;
    const bool up = number.digits[static_cast<size_t>(count)] >= '5';
    number.digits.resize(static_cast<size_t>(count));
    if (up) {
        while (!number.digits.empty() && number.digits.back() == '9') number.digits.pop_back();
        // Each kept digit was a 9, or none was kept, so the carry makes a new leading 1 one place
        // higher: 9.996 kept to 3 digits goes from "999" with point 1 to "1" with point 2, which
        // is 10.
        if (number.digits.empty()) {
            number.digits.push_back('1');
            ++number.point;
        } else {
            ++number.digits.back();
        }
    }
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
    // Rounding to nothing clears the sign as well, so -0.001 with two decimals reads "0.00" and
    // not "-0.00".
    if (number.digits.empty()) MakeZero(number);
}

// Scientific text has a leading zero only when the value is zero, so in practice this turns a row
// of zeros into the empty form and drops the sign of -0.0. Each erased digit moves the point by
// one to keep the value.
void StripLeadingZeros(DigitString& number) {
    const size_t first = number.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        MakeZero(number);
        return;
    }
    number.digits.erase(0, first);
    number.point -= static_cast<int>(first);
}

// Precision counts the digits after the point, so the result holds precision + 1 digits, with
// zeros at either end still in place.
DigitString ScientificDigits(float value, int precision) {
    char buffer[160];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                      std::chars_format::scientific, precision);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    DigitString number;
    size_t i = 0;
    number.negative = text[i] == '-';
    if (number.negative) ++i;
    const size_t exponentAt = text.find('e');
    for (; i < exponentAt; ++i) {
        if (text[i] != '.') number.digits.push_back(text[i]);
    }
    int exponent = 0;
    // std::from_chars takes a minus sign but not a plus, so "e+07" is read from the 0 and "e-05"
    // from the minus.
    std::from_chars(text.data() + exponentAt + (text[exponentAt + 1] == '+' ? 2 : 1),
                    text.data() + text.size(), exponent);
    // The text has one digit before its point, while DigitString puts the point before the first
    // digit, hence the extra one.
    number.point = exponent + 1;
    return number;
}

DigitString DigitsOf(float value) {
    DigitString number = ScientificDigits(value, 16);
    // Zeros from the ninth digit on may come from rounding at 17 digits, which could have lifted
    // the eighth digit to a 5. The longer expansion settles it: a float has at most 112
    // significant digits, so 121 digits are exact. Zero also matches the pattern but has nothing
    // more to show.
    if (number.digits.find_first_not_of('0', 8) == std::string::npos && value != 0.0F)
        number = ScientificDigits(value, 120);
    StripLeadingZeros(number);
    KeepDigits(number, 7);
    return number;
}

// Rounds a second time, on the seven digits that DigitsOf left. For 0.125F and two decimals, "125"
// with point 0 is kept to 2 digits, becomes "13" and prints as 0.13.
std::string Fixed(float value, int decimals, bool grouped) {
    DigitString number = DigitsOf(value);
    KeepDigits(number, number.point + decimals);
    // Positions outside the stored digits read as zero. With 0.05 the point is -1, so the first
    // decimal asks for position -1 and gets '0'; positions past the end fill large numbers and
    // trailing decimals.
    auto digitAt = [&number](int position) {
        return position >= 0 && static_cast<size_t>(position) < number.digits.size()
                   ? number.digits[static_cast<size_t>(position)]
                   : '0';
    };
    std::string integerDigits;
    // The point has to be read after the rounding above, which can move it: 99.995 kept to 4
    // digits becomes "1" with point 3, so three integer digits are written.
    for (int i = 0; i < number.point; ++i) integerDigits.push_back(digitAt(i));
    if (integerDigits.empty()) integerDigits.push_back('0');
    std::string out = number.negative ? "-" : "";
    for (size_t i = 0; i < integerDigits.size(); ++i) {
        // A comma goes before a digit when the count of digits left, itself included, is a
        // multiple of three: "1234567" gets one at i = 1 (six left) and one at i = 4 (three left).
        if (grouped && i > 0 && (integerDigits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(integerDigits[i]);
    }
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 0; i < decimals; ++i) out.push_back(digitAt(number.point + i));
    }
    return out;
}

std::string General(float value) {
    const DigitString number = DigitsOf(value);
    if (number.digits.empty()) return "0";
    std::string out = number.negative ? "-" : "";
    const int point = number.point;
    const std::string& digits = number.digits;
    // Plain layout covers points from -3 to 7. 1234567 has point 7 and stays plain, while 10000000
    // has point 8 and becomes "1E+07"; 0.0001 has point -3 and stays plain, while 0.00001 becomes
    // "1E-05".
    if (point > 7 || point < -3) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        const int exponent = point - 1;
        out += exponent < 0 ? "E-" : "E+";
        // The exponent is padded to at least two digits, and its sign has already been written.
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) out.push_back('0');
        out += std::to_string(magnitude);
    } else if (point <= 0) {
        out += "0.";
        out.append(static_cast<size_t>(-point), '0');
        out += digits;
    } else if (static_cast<size_t>(point) >= digits.size()) {
        out += digits;
        out.append(static_cast<size_t>(point) - digits.size(), '0');
    } else {
        out.append(digits, 0, static_cast<size_t>(point));
        out.push_back('.');
        out.append(digits, static_cast<size_t>(point));
    }
    return out;
}

}  // namespace previous

struct FormatRule {
    const char* format;
    int decimals;
    bool grouped;
};
// Each row pairs a format text with the arguments that make previous::Fixed lay out the same form,
// so a row with the wrong decimals or grouping would show up as a disagreement.
constexpr std::array<FormatRule, 5> kRules = {
    {{"N1", 1, true}, {"N2", 2, true}, {"F1", 1, false}, {"F2", 2, false}, {"#,##0", 0, true}}};

// Returns the first float (with what differed) on which the two ways disagree, "" when none.
std::string FirstDisagreement(float value) {
    // Infinity and NaN have no exponent in their std::to_chars text, and ScientificDigits depends
    // on finding one.
    if (!std::isfinite(value)) return "";
    if (FloatToString(value) != previous::General(value))
        return FloatToString(value) + " vs " + previous::General(value);
    for (const FormatRule& rule : kRules) {
        const std::string made = FormatNumber(value, rule.format);
        const std::string before = previous::Fixed(value, rule.decimals, rule.grouped);
        if (made != before) return std::string(rule.format) + ": " + made + " vs " + before;
    }
    return "";
}

// A fatal assertion leaves only this function, so the calling loop goes on to its next value. The
// hexfloat output names the exact float, which a rounded decimal might not.
void ExpectAgreement(float value) {
    const std::string disagreement = FirstDisagreement(value);
    ASSERT_EQ(disagreement, "") << std::hexfloat << value;
}

TEST(FloatTextAgreement, RandomBitPatternsOfEveryRange) {
    // The fixed seed repeats the same bit patterns on each run. They include subnormals, and also
    // NaNs and infinities, which FirstDisagreement passes over.
    std::mt19937 random(20260101);
    for (int i = 0; i < 60000; ++i)
        ExpectAgreement(std::bit_cast<float>(static_cast<uint32_t>(random())));
}

// The HUD's values: delays, speeds and ratios with a few decimals, their neighbours, and the
// halfway points where the seventh digit or a format's last decimal rounds.
TEST(FloatTextAgreement, HudValuesAndTheirNeighbours) {
    // A step of 7 shares no factor with 10, so the last digit of hundredths runs through all ten
    // values.
    for (int hundredths = -20000; hundredths <= 200000; hundredths += 7) {
        const float value = static_cast<float>(hundredths) / 100.0F;
        ExpectAgreement(value);
        ExpectAgreement(std::nextafter(value, std::numeric_limits<float>::infinity()));
        ExpectAgreement(std::nextafter(value, -std::numeric_limits<float>::infinity()));
        ExpectAgreement(static_cast<float>(hundredths) / 1000.0F + 0.0005F);
    }
}

TEST(FloatTextAgreement, PowersOfTenTiesAndTheEdgesOfTheRange) {
    // Some products leave the float range, such as 5 times 1E+38, and become infinity, which is
    // skipped.
    for (int exponent = -45; exponent <= 38; ++exponent) {
        const float power = std::pow(10.0F, static_cast<float>(exponent));
        for (const float value : {power, 5 * power, 1.5F * power, 9.9999995F * power, -power})
            ExpectAgreement(value);
    }
    // The shifts run from the smallest subnormal, 2^-149, to the largest power of two a float
    // holds. 16777215 is 2^24 - 1, a full significand, so the second value lies just below 2^shift
    // wherever the float is normal.
    for (int shift = -149; shift <= 127; ++shift) {
        ExpectAgreement(std::ldexp(1.0F, shift));
        ExpectAgreement(std::ldexp(16777215.0F, shift - 24));
    }
    for (const float value :
         {0.0F, -0.0F, std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
          std::numeric_limits<float>::denorm_min(), 1234567.5F, 0.00012345675F})
        ExpectAgreement(value);
}

}  // namespace
}  // namespace gs
