#pragma once
// Number texts exactly as the original runtime formats them (invariant culture: "." point, ","
// groups), whatever the process locale.
#include <optional>
#include <string>
#include <string_view>

#include "engine/util/Decimal.h"

namespace gs {

// Formats: "N1", "N2" (grouped, fixed decimals), "F1", "F2" (ungrouped), "#,##0" (grouped, none).
// Rounding is half away from zero on the exact digits (a float is first taken to 7 significant
// digits). Throws std::invalid_argument for any other format string.
std::string FormatNumber(const Decimal& value, std::string_view format);
std::string FormatNumber(long long value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);

// A float's general text as the save record writes it: up to 7 significant digits, exponent form
// (1E-05, 1.234568E+08) for small or large values, "NaN", "Infinity", "-Infinity".
std::string FloatToString(float value);
// Reads a float's text (the general form above, or any plain decimal/exponent text, surrounding
// spaces and a leading "+" allowed), correctly rounded. Locale-free. A value too large for a float
// is refused (nullopt); one too small to show reads as zero.
std::optional<float> ParseFloat(std::string_view text);
// Reads a 32-bit signed decimal integer (surrounding spaces and a leading "+" allowed); nullopt for
// anything else (overflow included).
std::optional<int> ParseInt(std::string_view text);

}  // namespace gs
