// Decimal against values produced by the original runtime (Mono 6.8) for the same operations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>

#include "engine/util/Decimal.h"

namespace gs {
namespace {

// Marks an expected failure in the tables below.
constexpr const char* kOverflow = "<overflow>";
// Like kOverflow, a text that Decimal::ToString can't produce, so a marker can't be confused with
// a result.
constexpr const char* kDivZero = "<divide by zero>";

// Takes a callable instead of a value, because an argument would be computed before the try block
// is entered and its exception would escape.
template <typename F>
std::string TextOrError(F&& compute) {
    try {
        // Comparing texts checks the scale along with the value: 3.00 and 3 are equal as numbers
        // but differ here.
        return compute().ToString();
    } catch (const DecimalOverflow&) {
        return kOverflow;
    } catch (const DecimalDivideByZero&) {
        return kDivZero;
    }
}

// Throws on malformed text, so a mistyped operand in a table makes its case fail.
Decimal D(std::string_view text) { return Decimal::Parse(text); }

// Operands stay as text until the test runs. Their trailing zeros, which set the scale, survive,
// and the expected column can hold an error marker as well as a number.
struct BinaryCase {
    char op;
    const char* left;
    const char* right;
    const char* expected;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to sit in the namespace of
// BinaryCase; otherwise a failing case is printed as raw bytes.
void PrintTo(const BinaryCase& c, std::ostream* os) {
    *os << c.left << ' ' << c.op << ' ' << c.right;
}

Decimal Apply(char op, const Decimal& a, const Decimal& b) {
    switch (op) {
        case '+':
            return a + b;
        case '-':
            return a - b;
        case '*':
            return a * b;
        case '/':
            return a / b;
        // Everything that isn't one of the four operators above counts as a remainder, so a
        // mistyped operator in a table isn't reported as such.
        default:
            return a % b;
    }
}

// Instantiated under the prefix Runtime, this suite is registered as Runtime/DecimalArithmetic, so
// the plain TEST cases below can use the same name without a clash of fixtures.
class DecimalArithmetic : public ::testing::TestWithParam<BinaryCase> {};

TEST_P(DecimalArithmetic, MatchesRuntime) {
    const BinaryCase& c = GetParam();
    // Parsing happens inside the callable too, but a parse error isn't an expected outcome and has
    // no marker in the tables.
    EXPECT_EQ(TextOrError([&] { return Apply(c.op, D(c.left), D(c.right)); }), c.expected)
        << c.left << ' ' << c.op << ' ' << c.right;
}

// Sums keep the larger scale and drop the fewest digits (half to even) past 96 bits; products
// keep s1 + s2 up to 28; quotients are exact at the natural scale or developed to 28-29 digits.
INSTANTIATE_TEST_SUITE_P(
    Runtime, DecimalArithmetic,
    ::testing::Values(
        BinaryCase{'+', "1.5", "1.50", "3.00"}, BinaryCase{'-', "5", "5.00", "0.00"},
        BinaryCase{'+', "79228162514264337593543950335", "0.5", kOverflow},
        BinaryCase{'+', "79228162514264337593543950335", "0.4", "79228162514264337593543950335"},
        BinaryCase{'+', "79228162514264337593543950334", "0.5", "79228162514264337593543950334"},
        BinaryCase{'-', "-79228162514264337593543950335", "0.5", kOverflow},
        BinaryCase{'+', "7922816251426433759354395033.5", "0.05", "7922816251426433759354395034"},
        BinaryCase{'+', "1", "0.0000000000000000000000000001", "1.0000000000000000000000000001"},
        BinaryCase{'+', "10000000000000000000000000000", "0.5", "10000000000000000000000000000"},
        BinaryCase{'+', "10000000000000000000000000001", "0.5", "10000000000000000000000000002"},
        BinaryCase{'-', "0.1", "0.3", "-0.2"},
        BinaryCase{'+', "123456789.123", "-123456789.123", "0.000"},
        BinaryCase{'+', "12345.67", "98765.4321", "111111.1021"},
        BinaryCase{'*', "1.50", "2", "3.00"}, BinaryCase{'*', "1.10", "1.10", "1.2100"},
        BinaryCase{'*', "12345.67", "1.03", "12716.0401"}, BinaryCase{'*', "0.00", "5", "0.00"},
        BinaryCase{'*', "0", "0.000000000000000000000000000000", "0.0000000000000000000000000000"},
        BinaryCase{'*', "0.0000", "1598008460.34466", "0"},
        BinaryCase{'*', "0.00000000000000000001", "0.000000000000000000001",
                   "0.0000000000000000000000000000"},
        BinaryCase{'*', "0.000000000000000000000001", "0.000000000000000000000001", "0"},
        BinaryCase{'*', "0.0000000000000000000000000001", "0.5", "0.0000000000000000000000000000"},
        BinaryCase{'*', "0.0000000000000000000000000001", "0.6", "0.0000000000000000000000000001"},
        BinaryCase{'*', "0.0000000000000000000000000003", "0.5", "0.0000000000000000000000000002"},
        BinaryCase{'*', "1.2345678901234567890123456789", "1.2345678901234567890123456789",
                   "1.5241578753238836750495351563"},
        BinaryCase{'*', "123456789.123456789", "987654321.987654321",
                   "121932631356500531.34720316911"},
        BinaryCase{'*', "79228162514264337593543950335", "1.1", kOverflow},
        BinaryCase{'*', "79228162514264337593543950335", "0.1", "7922816251426433759354395033.5"},
        BinaryCase{'*', "-79228162514264337593543950335", "-1", "79228162514264337593543950335"},
        BinaryCase{'*', "8000000000000000000000000000", "10", kOverflow},
        BinaryCase{'*', "0.3333333333333333333333333333", "3", "0.9999999999999999999999999999"},
        BinaryCase{'*', "4294967296", "4294967296", "18446744073709551616"},
        BinaryCase{'*', "18446744073709551616", "4294967296", kOverflow},
        BinaryCase{'*', "18446744073709551616", "4294967295.9999999999",
                   "79228162514264337591699275929"},
        BinaryCase{'/', "10.00", "2", "5.00"}, BinaryCase{'/', "100", "10", "10"},
        BinaryCase{'/', "1.0", "1", "1.0"}, BinaryCase{'/', "10", "4", "2.5"},
        BinaryCase{'/', "1", "3", "0.3333333333333333333333333333"},
        BinaryCase{'/', "100", "3", "33.333333333333333333333333333"},
        BinaryCase{'/', "2", "3", "0.6666666666666666666666666667"},
        BinaryCase{'/', "1", "7", "0.1428571428571428571428571429"},
        BinaryCase{'/', "-22", "7", "-3.1428571428571428571428571429"},
        BinaryCase{'/', "7", "7.000", "1"},
        BinaryCase{'/', "1", "0.0000000000000000000000000001", "10000000000000000000000000000"},
        BinaryCase{'/', "79228162514264337593543950335", "0.1", kOverflow},
        BinaryCase{'/', "79228162514264337593543950335", "3", "26409387504754779197847983445"},
        BinaryCase{'/', "1", "79228162514264337593543950335", "0"},
        BinaryCase{'/', "0.00", "5", "0.00"},
        BinaryCase{'/', "0.0000000000000000002464", "-163164809238852.981", "0"},
        BinaryCase{'/', "5", "0", kDivZero},
        BinaryCase{'/', "79228162514264337593543950335", "0.9999999999999999999999999999",
                   kOverflow},
        BinaryCase{'/', "1000000", "0.001", "1000000000"},
        BinaryCase{'/', "12345678901234567890", "0.00000001", "1234567890123456789000000000"},
        BinaryCase{'/', "1.5", "0.0000000000000000000000000001", "15000000000000000000000000000"},
        BinaryCase{'/', "2.000", "0.5000", "4"}, BinaryCase{'%', "5.00", "3", "2.00"},
        BinaryCase{'%', "-5.00", "-3", "-2.00"}, BinaryCase{'%', "1", "3.00", "1"},
        BinaryCase{'%', "3.00", "3", "0.00"}, BinaryCase{'%', "10", "0.3", "0.1"},
        BinaryCase{'%', "-7.5", "2", "-1.5"}, BinaryCase{'%', "0.000", "7", "0.000"},
        BinaryCase{'%', "7", "0", kDivZero},
        BinaryCase{'%', "79228162514264337593543950335", "7", "0"},
        BinaryCase{'%', "12345678901234567890123.45678", "0.0000000000000000000000001",
                   "0.0000000000000000000000000"},
        // The runtime answers 0.00005156680093336520884224 here; an integer is a whole multiple
        // of 0.0001, so the remainder is zero.
        BinaryCase{'%', "79228162514264337593543950335", "0.00010000000000000000000000",
                   "0.00000000000000000000000000"}));

// Saturation is told by identity; it must agree with comparing by value.
TEST(DecimalArithmetic, SaturatedIsEqualToALimit) {
    // 7922816251426433759354395033.5 has the same 96-bit coefficient as Max but scale 1, so a
    // check of the coefficient alone would take it for saturated. Max - 1 differs from the limit
    // in the last digit, and the negated zero must not count as a limit either.
    const Decimal cases[] = {Decimal::Max,
                             Decimal::Min,
                             Decimal::Max - Decimal(1),
                             Decimal::Zero,
                             -Decimal::Zero,
                             Decimal::Parse("7922816251426433759354395033.5"),
                             Decimal::Parse("-7922816251426433759354395033.5"),
                             Decimal::Parse("1.000")};
    for (const Decimal& value : cases) {
        // Names the value in a failure message, as EXPECT_EQ would show just two booleans.
        SCOPED_TRACE(value.ToString());
        EXPECT_EQ(value.IsSaturated(), value == Decimal::Max || value == Decimal::Min);
    }
}

TEST(DecimalArithmetic, CheckedAndSaturatingFormsReportOverflow) {
    // Half a unit is enough to overflow: Max ends in an odd digit, so half to even rounds up to
    // 2^96, which no longer fits.
    EXPECT_FALSE(Decimal::CheckedAdd(Decimal::Max, D("0.5")));
    EXPECT_FALSE(Decimal::CheckedSub(Decimal::Min, Decimal::One));
    EXPECT_FALSE(Decimal::CheckedMul(Decimal::Max, D("1.1")));
    // The checked form answers a zero divisor with an empty result, the same as an overflow, where
    // the operator throws DecimalDivideByZero.
    EXPECT_FALSE(Decimal::CheckedDiv(Decimal::One, Decimal::Zero));
    EXPECT_FALSE(Decimal::CheckedDiv(Decimal::Max, D("0.1")));
    // The integer 2 converts to a Decimal of scale 0, so the product keeps the two decimals of
    // 1.50.
    EXPECT_EQ(Decimal::CheckedMul(D("1.50"), 2)->ToString(), "3.00");

    // IsIdentical compares the representation and not just the value, so the result has to be the
    // limit itself.
    EXPECT_TRUE(Decimal::SaturatingAdd(Decimal::Max, Decimal::Max).IsIdentical(Decimal::Max));
    EXPECT_TRUE(Decimal::SaturatingSub(Decimal::Min, 1).IsIdentical(Decimal::Min));
    // The sign of the exact product picks the limit: a positive times a negative number saturates
    // at Min.
    EXPECT_TRUE(Decimal::SaturatingMul(Decimal::Max, -2).IsIdentical(Decimal::Min));
    EXPECT_TRUE(Decimal::SaturatingMul(Decimal::Min, -2).IsSaturated());
    // A sum that fits passes through unchanged, with the larger scale of its operands.
    EXPECT_EQ(Decimal::SaturatingAdd(D("1.5"), D("2.25")).ToString(), "3.75");
}

TEST(DecimalArithmetic, CompoundAssignmentAndNegation) {
    Decimal gold = 0;
    // Ten exact steps of 0.10 keep scale 2 and end on 1.00, where binary floating point would
    // gather an error.
    for (int i = 0; i < 10; ++i) gold += D("0.10");
    EXPECT_EQ(gold.ToString(), "1.00");
    // The scales go on through the chain: 1.00 x 1.5 = 1.500, less 1 is 0.500, and a quarter of
    // that is 0.125.
    gold *= D("1.5");
    gold -= 1;
    gold /= 4;
    EXPECT_EQ(gold.ToString(), "0.125");
    EXPECT_EQ((-D("2.50")).ToString(), "-2.50");
    // Zero prints without a minus sign even after negation.
    EXPECT_EQ((-Decimal::Zero).ToString(), "0");
    EXPECT_EQ(Decimal::Abs(D("-7.5")).ToString(), "7.5");
}

TEST(DecimalCompare, IgnoresScale) {
    EXPECT_EQ(D("1.5"), D("1.50"));
    // 1.5 is stored as 15 at scale 1 and 1.50 as 150 at scale 2: equal in value, different in
    // representation.
    EXPECT_FALSE(D("1.5").IsIdentical(D("1.50")));
    EXPECT_EQ(D("0.000"), Decimal::Zero);
    // The sign of a zero must not take part in the order either.
    EXPECT_EQ(D("-0.00"), Decimal::Zero);
    EXPECT_LT(D("-0.1"), Decimal::Zero);
    EXPECT_LT(D("-2"), D("-1.99999"));
    // Both sides have the same coefficient and differ in scale alone, so comparing coefficients
    // would call them equal.
    EXPECT_GT(Decimal::Max, D("7922816251426433759354395033.5"));
    // Here both coefficients are 1; the larger scale, 28 against 27, makes the left side the
    // smaller one.
    EXPECT_LT(D("0.0000000000000000000000000001"), D("0.000000000000000000000000001"));
    // Bringing both sides to scale 28 would multiply Max by 10^28, far past 96 bits, so the
    // comparison has to cope with a coefficient that outgrows its storage.
    EXPECT_GT(D("79228162514264337593543950335"), D("7.9228162514264337593543950335"));
    EXPECT_EQ(D("100") <=> D("100.0000000000000000000000000"), std::strong_ordering::equal);
    EXPECT_NE(D("100"), D("100.0000000000000000000000001"));
    EXPECT_LT(Decimal::Min, Decimal::Max);
}

// One value with the result of either midpoint rule; the two columns differ just where the dropped
// part is exactly one half.
struct RoundCase {
    const char* value;
    int decimals;
    const char* toEven;
    const char* awayFromZero;
};

void PrintTo(const RoundCase& c, std::ostream* os) {
    *os << c.value << " to " << c.decimals << " decimals";
}

class DecimalRound : public ::testing::TestWithParam<RoundCase> {};

TEST_P(DecimalRound, BothMidpointRules) {
    const RoundCase& c = GetParam();
    // Called without a mode, so this also pins half to even as the default.
    EXPECT_EQ(Decimal::Round(D(c.value), c.decimals).ToString(), c.toEven) << c.value;
    EXPECT_EQ(Decimal::Round(D(c.value), c.decimals, MidpointRounding::AwayFromZero).ToString(),
              c.awayFromZero)
        << c.value;
}

// 1.005 to two decimals is a tie: half to even keeps 1.00 because the last kept digit is 0, the
// other rule gives 1.01. Rounding doesn't add digits, so 5 to three decimals stays 5. A carry
// keeps the requested scale, as the 9.99...95 case shows with its 27 zeros, and a negative value
// rounded to zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Runtime, DecimalRound,
    ::testing::Values(RoundCase{"2.5", 0, "2", "3"}, RoundCase{"3.5", 0, "4", "4"},
                      RoundCase{"-2.5", 0, "-2", "-3"}, RoundCase{"1.2", 2, "1.2", "1.2"},
                      RoundCase{"1.005", 2, "1.00", "1.01"}, RoundCase{"1.015", 2, "1.02", "1.02"},
                      RoundCase{"-1.0051", 2, "-1.01", "-1.01"},
                      RoundCase{"0.12345678901234567890123456785", 27,
                                "0.123456789012345678901234568", "0.123456789012345678901234568"},
                      RoundCase{"79228162514264337593543950.335", 2,
                                "79228162514264337593543950.34", "79228162514264337593543950.34"},
                      RoundCase{"0.5", 0, "0", "1"}, RoundCase{"-0.4", 0, "0", "0"},
                      RoundCase{"9.9999999999999999999999999995", 27,
                                "10.000000000000000000000000000", "10.000000000000000000000000000"},
                      RoundCase{"5", 3, "5", "5"}));

// A scale runs from 0 to 28, and both nearest values outside it throw instead of being clamped.
TEST(DecimalRound, RefusesDecimalsOutsideTheScaleRange) {
    EXPECT_THROW(Decimal::Round(D("1.5"), -1), std::out_of_range);
    EXPECT_THROW(Decimal::Round(D("1.5"), 29), std::out_of_range);
}

// Floor goes down, ceiling up and truncate towards zero, so truncate agrees with floor for
// positive values and with ceiling for negative ones.
struct WholeCase {
    const char* value;
    const char* floor;
    const char* ceiling;
    const char* truncate;
};

void PrintTo(const WholeCase& c, std::ostream* os) { *os << c.value; }

class DecimalWhole : public ::testing::TestWithParam<WholeCase> {};

TEST_P(DecimalWhole, FloorCeilingTruncate) {
    const WholeCase& c = GetParam();
    // As text the results also show that the fraction digits are gone: 2.00 has to become 2.
    EXPECT_EQ(Decimal::Floor(D(c.value)).ToString(), c.floor);
    EXPECT_EQ(Decimal::Ceiling(D(c.value)).ToString(), c.ceiling);
    EXPECT_EQ(Decimal::Truncate(D(c.value)).ToString(), c.truncate);
}

// The smallest negative fraction, one unit at scale 28, still floors to -1, so no digit may be
// lost before the sign is considered. Its ceiling is 0, printed without a minus sign.
INSTANTIATE_TEST_SUITE_P(
    Runtime, DecimalWhole,
    ::testing::Values(WholeCase{"1.5", "1", "2", "1"}, WholeCase{"-1.5", "-2", "-1", "-1"},
                      WholeCase{"-0.5", "-1", "0", "0"}, WholeCase{"0.5", "0", "1", "0"},
                      WholeCase{"2.00", "2", "2", "2"}, WholeCase{"-2.00", "-2", "-2", "-2"},
                      WholeCase{"79228162514264337593543950.335", "79228162514264337593543950",
                                "79228162514264337593543951", "79228162514264337593543950"},
                      WholeCase{"-0.0000000000000000000000000001", "-1", "0", "0"},
                      WholeCase{"123", "123", "123", "123"}, WholeCase{"0", "0", "0", "0"}));

// The expected text keeps the scale that was read: 007.50 loses its leading zeros but not its
// trailing one.
struct ParseCase {
    const char* text;
    const char* expected;
};

// The quotes make leading and trailing blanks, tabs and line breaks visible in a failure message.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class DecimalParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DecimalParse, KeepsScaleAndRoundsLikeTheRuntime) {
    const ParseCase& c = GetParam();
    const std::optional<Decimal> parsed = Decimal::TryParse(c.text);
    // TryParse gives an empty result for a number out of range and for malformed text alike. This
    // table holds well-formed numbers, so here the marker means out of range.
    EXPECT_EQ(parsed ? parsed->ToString() : kOverflow, c.expected) << '"' << c.text << '"';
}

// Past 28-29 digits the next digit rounds half up, except that a 5 on an even coefficient stays
// down when the following 20 digits are all zero.
INSTANTIATE_TEST_SUITE_P(
    Runtime, DecimalParse,
    ::testing::Values(
        ParseCase{"0", "0"}, ParseCase{"-0", "0"}, ParseCase{"-0.00", "0.00"},
        ParseCase{"  -12.50  ", "-12.50"}, ParseCase{"+7", "7"}, ParseCase{".5", "0.5"},
        ParseCase{"5.", "5"}, ParseCase{"007.50", "7.50"},
        ParseCase{"0.0000000000000000000000000000000", "0.0000000000000000000000000000"},
        ParseCase{"1.2345678901234567890123456789012345", "1.2345678901234567890123456789"},
        ParseCase{"2.00000000000000000000000000005", "2.0000000000000000000000000000"},
        ParseCase{"2.00000000000000000000000000015", "2.0000000000000000000000000002"},
        ParseCase{"2.000000000000000000000000000050000000000000000001",
                  "2.0000000000000000000000000001"},
        ParseCase{"2.0000000000000000000000000000500000000000000000001",
                  "2.0000000000000000000000000001"},
        ParseCase{"79228162514264337593543950335", "79228162514264337593543950335"},
        ParseCase{"79228162514264337593543950336", kOverflow},
        ParseCase{"79228162514264337593543950334.5", "79228162514264337593543950334"},
        ParseCase{"79228162514264337593543950335.5", kOverflow},
        ParseCase{"7922816251426433759354395033.45", "7922816251426433759354395033.4"},
        ParseCase{"0.000000000000000000000000000051", "0.0000000000000000000000000001"},
        ParseCase{"0.00000000000000000000000000005", "0.0000000000000000000000000000"},
        ParseCase{"0.0000000000000000000000000000051", "0.0000000000000000000000000000"},
        ParseCase{"9.999999999999999999999999999951", "10.000000000000000000000000000"},
        ParseCase{"1.99999999999999999999999999999", "2.0000000000000000000000000000"},
        ParseCase{"100000000000000000000000000000", kOverflow}, ParseCase{"\t42\n", "42"}));

TEST(DecimalParse, BadTextIsRefusedWithTheTextQuoted) {
    // The last text is the Unicode minus sign U+2212 in UTF-8 followed by 1. Its literal is split
    // because a hexadecimal escape runs on over the digits after it and would swallow the 1.
    for (const char* text : {"", " ", "-", "+", ".", "-.", "1.2.3", "1e5", "1,000", "--1", "+-1",
                             "1 2", "0x10", "12a", "NaN", "Infinity",
                             "\xE2\x88\x92"
                             "1"}) {
        EXPECT_FALSE(Decimal::TryParse(text)) << '"' << text << '"';
        try {
            Decimal::Parse(text);
            // Reached just when Parse returned without throwing, which would otherwise let the
            // case pass unnoticed.
            ADD_FAILURE() << "no error for \"" << text << '"';
        } catch (const DecimalParseError& error) {
            // The message has to quote the refused text exactly, blanks included; for the empty
            // text that means a pair of quotes.
            EXPECT_NE(std::string(error.what()).find(std::string("\"") + text + "\""),
                      std::string::npos)
                << error.what();
        }
    }
    // A well-formed number past Max raises the same exception type as malformed text, so the
    // message is what tells the two apart.
    try {
        Decimal::Parse("79228162514264337593543950336");
        ADD_FAILURE() << "no error for a value past Max";
    } catch (const DecimalParseError& error) {
        EXPECT_NE(std::string(error.what()).find("out of range"), std::string::npos)
            << error.what();
    }
}

TEST(DecimalText, PrintsEveryScaleDigit) {
    // A coefficient with fewer digits than the scale is filled with zeros: 5 at scale 3 gives
    // 0.005.
    EXPECT_EQ(Decimal::FromParts(5, 0, 0, false, 3).ToString(), "0.005");
    // The parts ask for a negative zero; the sign is dropped in the text while the scale still
    // shows.
    EXPECT_EQ(Decimal::FromParts(0, 0, 0, true, 2).ToString(), "0.00");
    // All 96 bits set at the largest scale: 29 digits, 28 of them after the point.
    EXPECT_EQ(Decimal::FromParts(0xFFFFFFFFU, 0xFFFFFFFFU, 0xFFFFFFFFU, true, 28).ToString(),
              "-7.9228162514264337593543950335");
    EXPECT_EQ(Decimal::FromParts(1000000000U, 0, 0, false, 0).ToString(), "1000000000");
    EXPECT_EQ(Decimal::Max.ToString(), "79228162514264337593543950335");
    EXPECT_EQ(Decimal::Min.ToString(), "-79228162514264337593543950335");
    // Written as a subtraction because 9223372036854775808 doesn't fit a signed 64-bit literal.
    // Negating this value within int64_t would overflow, so the conversion must get its magnitude
    // another way.
    EXPECT_EQ(Decimal(-9223372036854775807LL - 1).ToString(), "-9223372036854775808");
    // The largest unsigned 64-bit value must not pass through a signed type, where it would turn
    // into -1.
    EXPECT_EQ(Decimal(18446744073709551615ULL).ToString(), "18446744073709551615");
    EXPECT_THROW(Decimal::FromParts(1, 0, 0, false, 29), std::out_of_range);
    std::ostringstream out;
    // Streaming gives the same text as ToString, trailing zero included.
    out << D("-12.340");
    EXPECT_EQ(out.str(), "-12.340");
}

struct FromFloatCase {
    float value;
    const char* expected;
};

// Nine significant digits are enough to tell two different floats apart.
void PrintTo(const FromFloatCase& c, std::ostream* os) { *os << std::setprecision(9) << c.value; }

class DecimalFromFloat : public ::testing::TestWithParam<FromFloatCase> {};

TEST_P(DecimalFromFloat, SevenDigitsWithTheRuntimeTrim) {
    // Conversion can overflow, so it runs inside the callable and the marker can be expected like
    // a number.
    EXPECT_EQ(TextOrError([&] { return Decimal::FromFloat(GetParam().value); }),
              GetParam().expected)
        << GetParam().value;
}

// Seven significant digits are kept and the rest is rounded: 16777215 becomes 16777220. The float
// nearest to 1E+28 lies slightly below it, which gives seven nines and then zeros. 0.01 keeps a
// trailing zero while 0.1 has none. Values too small for scale 28 become 0, and 8E+28 is already
// past Max, about 7.92E+28.
INSTANTIATE_TEST_SUITE_P(
    Runtime, DecimalFromFloat,
    ::testing::Values(
        FromFloatCase{0.1F, "0.1"}, FromFloatCase{0.01F, "0.010"}, FromFloatCase{1.0F, "1"},
        FromFloatCase{0.5F, "0.5"}, FromFloatCase{100.0F, "100"},
        FromFloatCase{123456.7F, "123456.7"}, FromFloatCase{1234567.0F, "1234567"},
        FromFloatCase{12345678.0F, "12345680"}, FromFloatCase{0.001234567F, "0.001234567"},
        FromFloatCase{1E-10F, "0.0000000001"},
        FromFloatCase{1E-28F, "0.0000000000000000000000000001"}, FromFloatCase{1E-29F, "0"},
        FromFloatCase{3E-29F, "0"}, FromFloatCase{1E+28F, "9999999000000000000000000000"},
        FromFloatCase{7.9E+28F, "79000000000000000000000000000"}, FromFloatCase{8E+28F, kOverflow},
        FromFloatCase{-2.5F, "-2.5"}, FromFloatCase{16777215.0F, "16777220"},
        FromFloatCase{0.3333333F, "0.3333333"}, FromFloatCase{1.1F, "1.1"},
        FromFloatCase{3.4E+38F, kOverflow}, FromFloatCase{1.401298E-45F, "0"},
        FromFloatCase{-0.0F, "0"}));

struct FromDoubleCase {
    double value;
    const char* expected;
};

// Seventeen significant digits are enough to tell two different doubles apart.
void PrintTo(const FromDoubleCase& c, std::ostream* os) { *os << std::setprecision(17) << c.value; }

class DecimalFromDouble : public ::testing::TestWithParam<FromDoubleCase> {};

// Doubles keep fifteen significant digits where floats keep seven.
TEST_P(DecimalFromDouble, FifteenDigits) {
    EXPECT_EQ(TextOrError([&] { return Decimal::FromDouble(GetParam().value); }),
              GetParam().expected)
        << GetParam().value;
}

// 9007199254740993 has no exact double and is stored as 9007199254740992; rounding its sixteen
// digits to fifteen gives 9007199254740990. As with floats, 1E-30 is too small for scale 28 and
// becomes 0, while 1E+29 overflows.
INSTANTIATE_TEST_SUITE_P(Runtime, DecimalFromDouble,
                         ::testing::Values(FromDoubleCase{0.1, "0.1"},
                                           FromDoubleCase{0.3333333333333333, "0.333333333333333"},
                                           FromDoubleCase{123456789.123456789, "123456789.123457"},
                                           FromDoubleCase{1E-20, "0.00000000000000000001"},
                                           FromDoubleCase{1.5E+28, "15000000000000000000000000000"},
                                           FromDoubleCase{1E+29, kOverflow},
                                           FromDoubleCase{0.000123456789012345678,
                                                          "0.000123456789012346"},
                                           FromDoubleCase{9007199254740993.0, "9007199254740990"},
                                           FromDoubleCase{2.5, "2.5"}, FromDoubleCase{1E-30, "0"},
                                           FromDoubleCase{-1.25, "-1.25"}));

TEST(DecimalFromBinary, NonFiniteValuesOverflow) {
    for (const float f :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity()}) {
        EXPECT_THROW(Decimal::FromFloat(f), DecimalOverflow);
        // Widening a float keeps NaN and both infinities, so the same three values serve the
        // double conversion too.
        EXPECT_THROW(Decimal::FromDouble(static_cast<double>(f)), DecimalOverflow);
    }
}

// Results are kept as bit patterns, because a printed number could hide a difference in the last
// bit.
struct ToBinaryCase {
    const char* value;
    uint64_t doubleBits;
    uint32_t floatBits;
};

void PrintTo(const ToBinaryCase& c, std::ostream* os) { *os << c.value; }

class DecimalToBinary : public ::testing::TestWithParam<ToBinaryCase> {};

TEST_P(DecimalToBinary, SameBitsAsTheRuntime) {
    const ToBinaryCase& c = GetParam();
    const double d = D(c.value).ToDouble();
    // Converted from the Decimal anew and not narrowed from d, so ToFloat is checked in its own
    // right.
    const float f = D(c.value).ToFloat();
    uint64_t doubleBits = 0;
    uint32_t floatBits = 0;
    // memcpy reads the bits without breaking the aliasing rules; each integer has the size of the
    // number copied into it.
    std::memcpy(&doubleBits, &d, sizeof d);
    std::memcpy(&floatBits, &f, sizeof f);
    EXPECT_EQ(doubleBits, c.doubleBits) << c.value;
    EXPECT_EQ(floatBits, c.floatBits) << c.value;
}

// 15016291796792075264 is a tie between two doubles: the runtime's conversion rounds it up.
INSTANTIATE_TEST_SUITE_P(
    Runtime, DecimalToBinary,
    ::testing::Values(
        ToBinaryCase{"0.1", 0x3FB999999999999AULL, 0x3DCCCCCDU},
        ToBinaryCase{"1.5", 0x3FF8000000000000ULL, 0x3FC00000U},
        ToBinaryCase{"-123.456", 0xC05EDD2F1A9FBE77ULL, 0xC2F6E979U},
        ToBinaryCase{"15016291796792075264", 0x43EA0C92BA8AECEDULL, 0x5F506496U},
        ToBinaryCase{"0.029668141951486088192", 0x3F9E61534DA8ABEFULL, 0x3CF30A9AU},
        ToBinaryCase{"79228162514264337593543950335", 0x45F0000000000000ULL, 0x6F800000U},
        ToBinaryCase{"0.0000000000000000000000000001", 0x3A1FB0F6BE50601AULL, 0x10FD87B6U},
        ToBinaryCase{"12345.67", 0x40C81CD5C28F5C29ULL, 0x4640E6AEU}, ToBinaryCase{"0", 0, 0}));

// The two columns differ where a value fits 64 bits but not 32.
struct ToIntCase {
    const char* value;
    const char* int32;
    const char* int64;
};

void PrintTo(const ToIntCase& c, std::ostream* os) { *os << c.value; }

class DecimalToInt : public ::testing::TestWithParam<ToIntCase> {};

// Serves both widths, since std::to_string has an overload for either result type. An overflow is
// the one failure turned into text; another exception would fail the case.
template <typename F>
std::string IntOrOverflow(F&& convert) {
    try {
        return std::to_string(convert());
    } catch (const DecimalOverflow&) {
        return kOverflow;
    }
}

TEST_P(DecimalToInt, TruncatesOrOverflows) {
    const ToIntCase& c = GetParam();
    EXPECT_EQ(IntOrOverflow([&] { return D(c.value).ToInt32(); }), c.int32) << c.value;
    EXPECT_EQ(IntOrOverflow([&] { return D(c.value).ToInt64(); }), c.int64) << c.value;
}

// The range is judged after the fraction is cut off: 2147483647.9 still fits 32 bits and
// -9223372036854775808.99 still fits 64, while the next whole number beyond a limit overflows.
// Cutting goes towards zero, so -0.9 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Runtime, DecimalToInt,
    ::testing::Values(ToIntCase{"2147483647.9", "2147483647", "2147483647"},
                      ToIntCase{"-2147483648.9", "-2147483648", "-2147483648"},
                      ToIntCase{"2147483648", kOverflow, "2147483648"},
                      ToIntCase{"-2147483649", kOverflow, "-2147483649"},
                      ToIntCase{"9223372036854775807.5", kOverflow, "9223372036854775807"},
                      ToIntCase{"-9223372036854775808.99", kOverflow, "-9223372036854775808"},
                      ToIntCase{"9223372036854775808", kOverflow, kOverflow},
                      ToIntCase{"-0.9", "0", "0"}, ToIntCase{"12.7", "12", "12"},
                      ToIntCase{"0.00", "0", "0"}));

}  // namespace
}  // namespace gs
