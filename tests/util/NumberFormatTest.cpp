// Number texts against what the original runtime (Mono 6.8, invariant culture) writes.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <limits>
#include <random>
#include <string>

#include "engine/util/NumberFormat.h"

namespace gs {
namespace {

// The order is a contract: every FormatTexts in the tables below lists its expected texts in this
// order.
constexpr std::array<const char*, 5> kFormats = {"N1", "N2", "F1", "F2", "#,##0"};
using FormatTexts = std::array<const char*, 5>;

// For decimals T is a text rather than a number, so that a value such as 0.015 reaches
// Decimal::Parse exactly, without passing through binary floating point.
template <typename T>
struct FormatCase {
    T value;
    FormatTexts expected;  // in the order of kFormats
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter. Nine
// significant digits are enough to tell any two floats apart.
template <typename T>
void PrintTo(const FormatCase<T>& c, std::ostream* os) {
    *os << std::setprecision(9) << c.value;
}

// The type of value selects the FormatNumber overload under test. The checks are non-fatal, so one
// bad format does not hide the others.
template <typename T>
void ExpectFormats(const T& value, const FormatTexts& expected) {
    for (size_t i = 0; i < kFormats.size(); ++i) {
        EXPECT_EQ(FormatNumber(value, kFormats[i]), expected[i]) << kFormats[i];
    }
}

class DecimalFormat : public ::testing::TestWithParam<FormatCase<const char*>> {};

// Ties move away from zero: 2.5 gives "3" and -0.5 gives "-1" under "#,##0". Each format rounds
// the full value once, unlike the float cases further down, which round twice.
TEST_P(DecimalFormat, RoundsHalfAwayOnExactDigits) {
    SCOPED_TRACE(GetParam().value);
    ExpectFormats(Decimal::Parse(GetParam().value), GetParam().expected);
}

// The sign depends on the rounded result: -0.005 is "-0.01" with two decimals but "0.0" with one.
// 999.995 carries into a new digit group. The 29-digit row is 2^96 - 1, the largest value with a
// 96-bit coefficient, and the row after it has 28 decimal places.
INSTANTIATE_TEST_SUITE_P(
    Runtime, DecimalFormat,
    ::testing::Values<FormatCase<const char*>>(
        FormatCase<const char*>{"0", {"0.0", "0.00", "0.0", "0.00", "0"}},
        FormatCase<const char*>{"0.015", {"0.0", "0.02", "0.0", "0.02", "0"}},
        FormatCase<const char*>{"0.025", {"0.0", "0.03", "0.0", "0.03", "0"}},
        FormatCase<const char*>{"-0.005", {"0.0", "-0.01", "0.0", "-0.01", "0"}},
        FormatCase<const char*>{"-0.004", {"0.0", "0.00", "0.0", "0.00", "0"}},
        FormatCase<const char*>{
            "1234567.891", {"1,234,567.9", "1,234,567.89", "1234567.9", "1234567.89", "1,234,568"}},
        FormatCase<const char*>{
            "-1234567.895",
            {"-1,234,567.9", "-1,234,567.90", "-1234567.9", "-1234567.90", "-1,234,568"}},
        FormatCase<const char*>{"999.995", {"1,000.0", "1,000.00", "1000.0", "1000.00", "1,000"}},
        FormatCase<const char*>{"0.05", {"0.1", "0.05", "0.1", "0.05", "0"}},
        FormatCase<const char*>{"12.45", {"12.5", "12.45", "12.5", "12.45", "12"}},
        FormatCase<const char*>{
            "79228162514264337593543950335",
            {"79,228,162,514,264,337,593,543,950,335.0",
             "79,228,162,514,264,337,593,543,950,335.00", "79228162514264337593543950335.0",
             "79228162514264337593543950335.00", "79,228,162,514,264,337,593,543,950,335"}},
        FormatCase<const char*>{"0.0000000000000000000000000001",
                                {"0.0", "0.00", "0.0", "0.00", "0"}},
        FormatCase<const char*>{"100", {"100.0", "100.00", "100.0", "100.00", "100"}},
        FormatCase<const char*>{"-0.5", {"-0.5", "-0.50", "-0.5", "-0.50", "-1"}},
        FormatCase<const char*>{"2.5", {"2.5", "2.50", "2.5", "2.50", "3"}}));

class IntegerFormat : public ::testing::TestWithParam<FormatCase<long long>> {};

TEST_P(IntegerFormat, GroupsAndPads) {
    SCOPED_TRACE(GetParam().value);
    ExpectFormats(GetParam().value, GetParam().expected);
}

// The smallest long long is the hard row, since its magnitude does not fit in a long long and
// plain negation would overflow. It comes from numeric_limits because the language has no negative
// literals and 9223372036854775808 is too large for the type.
INSTANTIATE_TEST_SUITE_P(
    Runtime, IntegerFormat,
    ::testing::Values<FormatCase<long long>>(
        FormatCase<long long>{0LL, {"0.0", "0.00", "0.0", "0.00", "0"}},
        FormatCase<long long>{5LL, {"5.0", "5.00", "5.0", "5.00", "5"}},
        FormatCase<long long>{-5LL, {"-5.0", "-5.00", "-5.0", "-5.00", "-5"}},
        FormatCase<long long>{999LL, {"999.0", "999.00", "999.0", "999.00", "999"}},
        FormatCase<long long>{1000LL, {"1,000.0", "1,000.00", "1000.0", "1000.00", "1,000"}},
        FormatCase<long long>{
            -1234567LL,
            {"-1,234,567.0", "-1,234,567.00", "-1234567.0", "-1234567.00", "-1,234,567"}},
        FormatCase<long long>{
            9223372036854775807LL,
            {"9,223,372,036,854,775,807.0", "9,223,372,036,854,775,807.00", "9223372036854775807.0",
             "9223372036854775807.00", "9,223,372,036,854,775,807"}},
        FormatCase<long long>{
            std::numeric_limits<long long>::min(),
            {"-9,223,372,036,854,775,808.0", "-9,223,372,036,854,775,808.00",
             "-9223372036854775808.0", "-9223372036854775808.00", "-9,223,372,036,854,775,808"}}));

class FloatFormat : public ::testing::TestWithParam<FormatCase<float>> {};

// A float is first taken to 7 significant digits (half up), then rounded again for the format.
TEST_P(FloatFormat, SevenDigitsThenTheFormat) {
    SCOPED_TRACE(GetParam().value);
    ExpectFormats(GetParam().value, GetParam().expected);
}

// Several rows only make sense with both roundings. 123456.75F first becomes 123456.8, so two
// decimals give "123456.80". 16777215.0F has eight digits and becomes 16777220 in every format.
// 0.15F is slightly above 0.15, but its seven digits are exactly 0.1500000, a tie that one decimal
// rounds up to "0.2".
INSTANTIATE_TEST_SUITE_P(
    Runtime, FloatFormat,
    ::testing::Values<FormatCase<float>>(
        FormatCase<float>{0.0F, {"0.0", "0.00", "0.0", "0.00", "0"}},
        FormatCase<float>{0.05F, {"0.1", "0.05", "0.1", "0.05", "0"}},
        FormatCase<float>{0.15F, {"0.2", "0.15", "0.2", "0.15", "0"}},
        FormatCase<float>{0.25F, {"0.3", "0.25", "0.3", "0.25", "0"}},
        FormatCase<float>{2.5F, {"2.5", "2.50", "2.5", "2.50", "3"}},
        FormatCase<float>{-0.001F, {"0.0", "0.00", "0.0", "0.00", "0"}},
        FormatCase<float>{1234567.5F,
                          {"1,234,568.0", "1,234,568.00", "1234568.0", "1234568.00", "1,234,568"}},
        FormatCase<float>{123456.75F,
                          {"123,456.8", "123,456.80", "123456.8", "123456.80", "123,457"}},
        FormatCase<float>{
            1E+30F,
            {"1,000,000,000,000,000,000,000,000,000,000.0",
             "1,000,000,000,000,000,000,000,000,000,000.00", "1000000000000000000000000000000.0",
             "1000000000000000000000000000000.00", "1,000,000,000,000,000,000,000,000,000,000"}},
        FormatCase<float>{0.125F, {"0.1", "0.13", "0.1", "0.13", "0"}},
        FormatCase<float>{99.995F, {"100.0", "100.00", "100.0", "100.00", "100"}},
        FormatCase<float>{-1.45F, {"-1.5", "-1.45", "-1.5", "-1.45", "-1"}},
        FormatCase<float>{
            16777215.0F,
            {"16,777,220.0", "16,777,220.00", "16777220.0", "16777220.00", "16,777,220"}},
        FormatCase<float>{0.00001F, {"0.0", "0.00", "0.0", "0.00", "0"}}));

// The float's exact decimal expansion cut to seven significant digits (half up), as a Decimal.
Decimal SevenDigitReference(float value) {
    char buffer[200];
    // A float has at most 112 significant digits, so 120 decimals give its exact value and the
    // digit that decides the rounding is not itself a rounded one.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                   std::chars_format::scientific, 120)
                         .ptr;
    const std::string text(buffer, end);
    const bool negative = text[0] == '-';
    const size_t first = negative ? 1 : 0;
    // Joins the digit before the point with the seven after it. That makes eight: seven to keep
    // and one to round by.
    std::string digits = text.substr(first, 1) + text.substr(first + 2, 7);  // d1 . d2..d8
    const int exponent = std::stoi(text.substr(text.find('e') + 1));
    // The carry may produce eight digits, as 9999999 + 1 = 10000000. This needs no correction,
    // because the exponent still belongs to the same scale and the value stays right.
    long long seven = std::stoll(digits.substr(0, 7)) + (digits[7] >= '5' ? 1 : 0);
    // seven * 10^(exponent - 6), written out as plain text for the parser.
    const int shift = exponent - 6;
    std::string plain = std::to_string(seven);
    if (shift >= 0) {
        plain += std::string(static_cast<size_t>(shift), '0');
    } else {
        const size_t fraction = static_cast<size_t>(-shift);
        // Pads with zeros until at least one digit stands before the point. For 0.05F the exponent
        // is -2 and the shift -8: "5000000" gets two zeros, and the point then goes after the
        // first digit, giving "0.05000000".
        if (plain.size() <= fraction) plain.insert(0, fraction + 1 - plain.size(), '0');
        plain.insert(plain.size() - fraction, ".");
    }
    return Decimal::Parse((negative ? "-" : "") + plain);
}

// Floats of every size the game shows, from random bits, against the plain route through their
// exact digits.
TEST(NumberFormat, FloatsMatchTheirExactSevenDigits) {
    std::mt19937 random(20261226);
    // Without arguments the distribution covers the whole uint32_t range, so every bit pattern of
    // a float can come up.
    std::uniform_int_distribution<uint32_t> bits;
    int checked = 0;
    while (checked < 20000) {
        const auto value = std::bit_cast<float>(bits(random));
        // Keeps the reference inside what a Decimal holds: values up to 1e20 need about 21 integer
        // digits, and values near 1e-20 need about 27 decimals for their seven digits.
        if (!std::isfinite(value) || std::fabs(value) > 1e20F || std::fabs(value) < 1e-20F)
            continue;
        // Counts accepted values only, so the number of comparisons does not depend on how many
        // patterns were skipped.
        ++checked;
        const Decimal reference = SevenDigitReference(value);
        for (const char* format : {"N1", "F2", "#,##0"}) {
            SCOPED_TRACE(::testing::Message() << std::setprecision(9) << value << " " << format);
            // The expected text goes through the Decimal overload, which DecimalFormat tests
            // against fixed texts. A mismatch here therefore points to the reduction to seven
            // digits or to the float's own layout.
            const std::string expected = FormatNumber(reference, format);
            ASSERT_EQ(FormatNumber(value, format), expected);
        }
    }
    // A count-down as the soldier rows show it, frame by frame.
    for (float left = 10; left > 0; left -= 1.0F / 60) {
        // Subtracting a rounded 1/60 over and over accumulates error, so the values drift off
        // exact sixtieths and bring many different trailing digits.
        SCOPED_TRACE(::testing::Message() << std::setprecision(9) << left);
        ASSERT_EQ(FormatNumber(left, "N1"), FormatNumber(SevenDigitReference(left), "N1"));
    }
}

// A non-finite float gives the same word under any known format, without grouping or decimals.
TEST(NumberFormat, NonFiniteFloatsAndUnknownFormats) {
    EXPECT_EQ(FormatNumber(std::numeric_limits<float>::quiet_NaN(), "N2"), "NaN");
    EXPECT_EQ(FormatNumber(std::numeric_limits<float>::infinity(), "F1"), "Infinity");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<float>::infinity(), "#,##0"), "-Infinity");
    // Format names are case-sensitive and matched whole, so "n2" and "N3" are refused along with
    // the empty text. The NaN check shows that a bad format throws even when the value would not
    // need the format at all.
    for (const char* format : {"", "N", "N3", "G", "n2", "#,##0.00", "E2"}) {
        EXPECT_THROW(FormatNumber(Decimal(1), format), std::invalid_argument) << format;
        EXPECT_THROW(FormatNumber(1LL, format), std::invalid_argument) << format;
        EXPECT_THROW(FormatNumber(std::numeric_limits<float>::quiet_NaN(), format),
                     std::invalid_argument)
            << format;
    }
}

struct FloatTextCase {
    float value;
    const char* expected;
};

void PrintTo(const FloatTextCase& c, std::ostream* os) {
    *os << std::setprecision(9) << c.value << " -> " << c.expected;
}

class FloatText : public ::testing::TestWithParam<FloatTextCase> {};

TEST_P(FloatText, GeneralForm) { EXPECT_EQ(FloatToString(GetParam().value), GetParam().expected); }

// Some literals are not the float they seem to be. 9999999.6F lies where floats are 1 apart and
// becomes 10000000, hence "1E+07". 99999995.0F lies where they are 8 apart and becomes 99999992,
// hence "9.999999E+07". 10000005.0F is exact and a true tie at the eighth digit, so it rounds up
// to "1.000001E+07". Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Runtime, FloatText,
    ::testing::Values(
        FloatTextCase{0.0F, "0"}, FloatTextCase{-0.0F, "0"}, FloatTextCase{1.0F, "1"},
        FloatTextCase{-1.5F, "-1.5"}, FloatTextCase{0.1F, "0.1"},
        FloatTextCase{0.3333333F, "0.3333333"}, FloatTextCase{0.0001F, "0.0001"},
        FloatTextCase{0.00001F, "1E-05"}, FloatTextCase{0.00012345678F, "0.0001234568"},
        FloatTextCase{1234567.0F, "1234567"}, FloatTextCase{9999999.0F, "9999999"},
        FloatTextCase{10000000.0F, "1E+07"}, FloatTextCase{10000005.0F, "1.000001E+07"},
        FloatTextCase{16777215.0F, "1.677722E+07"}, FloatTextCase{123456789.0F, "1.234568E+08"},
        FloatTextCase{1E+38F, "1E+38"}, FloatTextCase{3.402823E+38F, "3.402823E+38"},
        FloatTextCase{1.401298E-45F, "1.401298E-45"}, FloatTextCase{1E-05F, "1E-05"},
        FloatTextCase{0.2F, "0.2"}, FloatTextCase{100.5F, "100.5"},
        FloatTextCase{-123.4567F, "-123.4567"}, FloatTextCase{9999999.6F, "1E+07"},
        FloatTextCase{99999995.0F, "9.999999E+07"},
        FloatTextCase{std::numeric_limits<float>::quiet_NaN(), "NaN"},
        FloatTextCase{std::numeric_limits<float>::infinity(), "Infinity"},
        FloatTextCase{-std::numeric_limits<float>::infinity(), "-Infinity"}));

// Bits are compared because == treats 0.0 and -0.0 as equal, while the parse cases tell them
// apart. Copying with memcpy avoids reading a float through a pointer of another type.
uint32_t BitsOf(float f) {
    uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof f);
    return bits;
}

struct ParseFloatCase {
    const char* text;
    const char* bits;  // hex, or kRefused
};

void PrintTo(const ParseFloatCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

constexpr const char* kRefused = "<refused>";

class FloatParse : public ::testing::TestWithParam<ParseFloatCase> {};

TEST_P(FloatParse, ReadsTheRuntimeTexts) {
    const std::optional<float> parsed = ParseFloat(GetParam().text);
    // Wrapped in a std::string so that the characters are compared; == on two const char pointers
    // would compare addresses.
    if (std::string(GetParam().bits) == kRefused) {
        EXPECT_FALSE(parsed) << '"' << GetParam().text << '"';
        return;
    }
    // Must be fatal, because the next check dereferences the optional.
    ASSERT_TRUE(parsed) << '"' << GetParam().text << '"';
    EXPECT_EQ(BitsOf(*parsed), std::stoul(GetParam().bits, nullptr, 16))
        << '"' << GetParam().text << '"';
}

// Overflow and underflow differ: "1e39" is refused, although the word "Infinity" is accepted,
// while "1e-50" becomes a zero that keeps its sign. "3.402823E+38" reads as 0x7F7FFFFD, two steps
// below the largest float, because seven digits do not always identify a float. With only zero
// digits, as in "0.000e999", the size of the exponent does not matter.
INSTANTIATE_TEST_SUITE_P(
    Runtime, FloatParse,
    ::testing::Values(ParseFloatCase{"1.5", "0x3FC00000"}, ParseFloatCase{" 2.25 ", "0x40100000"},
                      ParseFloatCase{"+3", "0x40400000"}, ParseFloatCase{"-0.1", "0xBDCCCCCD"},
                      ParseFloatCase{"1E-05", "0x3727C5AC"},
                      ParseFloatCase{"1.234568E+08", "0x4CEB79A4"},
                      ParseFloatCase{"3.402823E+38", "0x7F7FFFFD"},
                      ParseFloatCase{"1e39", kRefused}, ParseFloatCase{"1e-50", "0x00000000"},
                      ParseFloatCase{"-1e-50", "0x80000000"},
                      ParseFloatCase{"Infinity", "0x7F800000"},
                      ParseFloatCase{"-Infinity", "0xFF800000"}, ParseFloatCase{"abc", kRefused},
                      ParseFloatCase{"1.5x", kRefused}, ParseFloatCase{"", kRefused},
                      ParseFloatCase{"1,5", kRefused}, ParseFloatCase{"1e", kRefused},
                      ParseFloatCase{"+-1", kRefused}, ParseFloatCase{"0x10", kRefused},
                      // Exponents past any range: too large is refused, too small is a signed zero.
                      ParseFloatCase{"1000e9223372036854775807", kRefused},
                      ParseFloatCase{"1e99999999999999999999", kRefused},
                      ParseFloatCase{"0.001e-9223372036854775807", "0x00000000"},
                      ParseFloatCase{"-5e-99999999999999999999", "0x80000000"},
                      ParseFloatCase{"0.000e999", "0x00000000"}));

// Kept out of the table because a NaN has many bit patterns; only its being a NaN is checked.
TEST(FloatParse, NotANumber) {
    const std::optional<float> parsed = ParseFloat("NaN");
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(std::isnan(*parsed));
}

TEST(FloatParse, EveryGeneralTextReadsBackWithinItsRounding) {
    for (const float f : {0.1F, 1.0F / 3.0F, 123456.789F, 1.0e-5F, 3.4028235e38F, 1.17549435e-38F,
                          1.0e-45F, -98765.4321F, 16777217.0F, 7.0e-3F}) {
        const std::optional<float> back = ParseFloat(FloatToString(f));
        ASSERT_TRUE(back) << FloatToString(f);
        // Rounding to seven digits moves a value by at most half a unit of the seventh digit. That
        // is relatively largest when the number starts with 1: 0.0000005 in 1.000000, or 5e-7. For
        // 1.0e-45F the float product underflows to zero, so that value must come back exactly.
        EXPECT_NEAR(*back, f, std::fabs(f) * 5e-7F) << FloatToString(f);
    }
}

// Outer spaces, one sign and leading zeros are accepted. Values one past either 32-bit limit are
// refused rather than wrapped or clamped, and so are group commas, exponents and hex.
TEST(IntParse, ThirtyTwoBitDecimalOnly) {
    // Comparing the optional with a plain number also fails when it is empty, so no separate check
    // for a value is needed.
    EXPECT_EQ(ParseInt("0"), 0);
    EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(ParseInt(" +2147483647 "), std::numeric_limits<int>::max());
    EXPECT_EQ(ParseInt("007"), 7);
    for (const char* text : {"", " ", "-", "+", "2147483648", "-2147483649", "1.0", "1e3", "0x1F",
                             "12a", "1 2", "+-1", "--1", "1,000"}) {
        EXPECT_FALSE(ParseInt(text)) << '"' << text << '"';
    }
}

// The point is "." whatever the process locale says.
TEST(NumberFormat, IgnoresTheProcessLocale) {
    // A null name only queries the locale. The answer is copied because later setlocale calls may
    // overwrite the returned buffer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* commaLocale = nullptr;
    for (const char* name :
         {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE", "fr_FR"}) {
        // A successful call has already switched the process to that locale, so the checks below
        // run under it without another call.
        if (std::setlocale(LC_ALL, name) != nullptr) {
            commaLocale = name;
            break;
        }
    }
    // When every attempt failed the locale was never changed, so skipping here leaves nothing to
    // restore.
    if (commaLocale == nullptr) GTEST_SKIP() << "no comma-decimal locale is installed";
    EXPECT_EQ(FloatToString(1.5F), "1.5");
    EXPECT_EQ(FloatToString(1.234568e8F), "1.234568E+08");
    EXPECT_EQ(FormatNumber(1234.5F, "N2"), "1,234.50");
    EXPECT_EQ(FormatNumber(Decimal::Parse("1234.567"), "F2"), "1234.57");
    EXPECT_EQ(ParseFloat("2.25"), 2.25F);
    // The comma is refused even while the process locale uses it as the decimal point.
    EXPECT_FALSE(ParseFloat("2,25"));
    EXPECT_EQ(Decimal::Parse("2.25").ToString(), "2.25");
    // The checks above are non-fatal, so a mismatch still reaches this line and later tests get
    // their locale back.
    std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace
}  // namespace gs
