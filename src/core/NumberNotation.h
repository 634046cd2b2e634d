#pragma once
// How short amounts are shown: the game's letter suffixes (1.23M) or scientific notation
// (1.23e6). The player's choice is kept in the preference store ("NUMBER_NOTATION": 0 letters,
// 1 scientific); the save record and every stored value keep their own form either way.
#include <string>

#include "engine/util/Decimal.h"

namespace gs {

enum class NumberNotation { Letters = 0, Scientific = 1 };

NumberNotation CurrentNumberNotation();
// Shows amounts in `notation` from now on and stores the choice.
void SetNumberNotation(NumberNotation notation);
// Takes the stored choice (letters when none or an unknown value is stored).
void ReadNumberNotation();

// `number` (1000 or more) as mantissa with two decimals, "e" and the power of ten: 1.23e15.
std::string ScientificText(const Decimal& number);

}  // namespace gs
