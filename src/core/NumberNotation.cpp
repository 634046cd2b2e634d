/*
 * Holds the chosen notation in one process-wide value, which stays at letters until it is set or
 * read from the preferences, and writes amounts in scientific form.
 */
#include "core/NumberNotation.h"

#include <string_view>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/NumberFormat.h"

namespace gs {
namespace {

constexpr std::string_view kNotationKey = "NUMBER_NOTATION";

NumberNotation& Current() {
    static NumberNotation notation = NumberNotation::Letters;
    return notation;
}

Decimal PowerOfTen(int exponent) {
    Decimal power(1);
    for (int i = 0; i < exponent; ++i) power = power * Decimal(10);
    return power;
}

}  // namespace

NumberNotation CurrentNumberNotation() { return Current(); }

void SetNumberNotation(NumberNotation notation) {
    Current() = notation;
    PlayerPrefs::SetInt(kNotationKey, static_cast<int>(notation));
    PlayerPrefs::Save();
}

void ReadNumberNotation() {
    Current() = PlayerPrefs::GetInt(kNotationKey, 0) == static_cast<int>(NumberNotation::Scientific)
                    ? NumberNotation::Scientific
                    : NumberNotation::Letters;
}

std::string ScientificText(const Decimal& number) {
    // The digit count of the whole part gives the exponent: 1234567 has seven digits, so 6, and
    // the text becomes 1.23e6.
    int exponent = static_cast<int>(Decimal::Floor(number).ToString().size()) - 1;
    std::string mantissa = FormatNumber(number / PowerOfTen(exponent), "F2");
    if (mantissa.starts_with("10")) {  // 9.995… rounds up to the next power
        ++exponent;
        // For 9999 the first try gives 10.00 at exponent 3; dividing by 10000 instead gives
        // 1.00e4.
        mantissa = FormatNumber(number / PowerOfTen(exponent), "F2");
    }
    return mantissa + "e" + std::to_string(exponent);
}

}  // namespace gs
