#include <gtest/gtest.h>

#include "core/CCommon.h"
#include "core/NumberNotation.h"

namespace gs {
namespace {

struct TextCase {
    const char* number;
    const char* money;   // NumberToString
    const char* reward;  // NumberToIntString
};

TEST(NumberTextTest, SuffixTable) {
    const TextCase cases[] = {
        {"0", "0", "0"},
        {"999.9", "999", "999"},
        {"1000", "1.00K", "1K"},
        {"1050", "1.05K", "1K"},
        {"1005", "1.01K", "1K"},  // half away from zero
        {"1500", "1.50K", "1.5K"},
        {"1100", "1.10K", "1K"},  // the rest equals a tenth: no decimal
        {"1101", "1.10K", "1.1K"},
        {"999999", "1000.00K", "1000.0K"},
        {"1000000", "1.0M", "1M"},
        {"1234567", "1.2M", "1.2M"},
        {"1100000", "1.1M", "1M"},
        {"2000000", "2.0M", "2M"},
        {"2150000", "2.2M", "2.2M"},
        {"1250000000", "1.3B", "1.3B"},
        {"3000000000000", "3.0T", "3T"},
        {"4500000000000000", "4.5Q", "4.5Q"},
        {"1000000000000000000", "1.0U", "1U"},
        {"79228162514264337593543950335", "79228162514.3U", "79228162514.3U"},
    };
    for (const TextCase& c : cases) {
        const Decimal n = Decimal::Parse(c.number);
        EXPECT_EQ(CCommon::NumberToString(n), c.money) << c.number;
        EXPECT_EQ(CCommon::NumberToIntString(n), c.reward) << c.number;
    }
}

// Scientific notation shows every suffixed amount as a mantissa of two decimals and a power of
// ten; below 1000 and in the letter notation nothing changes.
TEST(NumberTextTest, ScientificNotationTable) {
    const std::pair<const char*, const char*> cases[] = {
        {"999.9", "999"},
        {"1000", "1.00e3"},
        {"1234567", "1.23e6"},
        {"999999", "1.00e6"},  // rounds up into the next power
        {"1500000000000000", "1.50e15"},
        {"79228162514264337593543950335", "7.92e28"},
    };
    SetNumberNotation(NumberNotation::Scientific);
    for (const auto& [number, text] : cases) {
        const Decimal n = Decimal::Parse(number);
        EXPECT_EQ(CCommon::NumberToString(n), text) << number;
        EXPECT_EQ(CCommon::NumberToIntString(n), text) << number;
    }
    SetNumberNotation(NumberNotation::Letters);
    EXPECT_EQ(CCommon::NumberToString(Decimal(1234567)), "1.2M");
}

}  // namespace
}  // namespace gs
