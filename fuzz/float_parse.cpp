// Float texts on arbitrary input: ParseFloat never crashes, and for every finite float (read from
// the text, or from the first four bytes taken as bits) FloatToString parses back to within one
// 7-digit rounding, as does Decimal::FromFloat; the fixed formats and ParseInt take anything.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "engine/util/Decimal.h"
#include "engine/util/NumberFormat.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// The Decimal of a float is its 7-digit rounding; only values past the Decimal range refuse.
void CheckDecimal(float f, double allowedError) {
    const double magnitude = std::fabs(static_cast<double>(f));
    try {
        const gs::Decimal d = gs::Decimal::FromFloat(f);
        const double smallest = 1e-28;  // below half of it a float becomes zero
        Check(std::fabs(d.ToDouble() - static_cast<double>(f)) <=
                  std::max(allowedError * 1.000001, smallest) ||
              (d.IsZero() && magnitude < smallest));
    } catch (const gs::DecimalOverflow&) {
        Check(magnitude >= 7.9e28);
    }
}

void CheckGeneralText(float f) {
    const std::string text = gs::FloatToString(f);
    const std::optional<float> back = gs::ParseFloat(text);
    Check(back.has_value());
    if (std::isnan(f)) {
        Check(std::isnan(*back));
        return;
    }
    if (!std::isfinite(f) || f == 0) {
        Check(*back == f);
        return;
    }
    // Half a unit of the 7th significant digit, plus the float spacing the text lands in.
    const double magnitude = std::fabs(static_cast<double>(f));
    const double digitUnit = std::pow(10.0, std::floor(std::log10(magnitude)) - 6);
    const double spacing =
        std::fabs(static_cast<double>(std::nextafter(*back, 0.0F)) - static_cast<double>(*back));
    const double error = std::fabs(static_cast<double>(*back) - static_cast<double>(f));
    Check(error <= 0.5 * digitUnit * (1 + 1e-9) + spacing);
    for (const char* format : {"N1", "N2", "F1", "F2", "#,##0"})
        Check(!gs::FormatNumber(f, format).empty());
    CheckDecimal(f, 0.5 * digitUnit * (1 + 1e-9));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (const std::optional<float> parsed = gs::ParseFloat(input)) CheckGeneralText(*parsed);
    if (size >= sizeof(float)) {
        float bits = 0;
        std::memcpy(&bits, data, sizeof bits);
        CheckGeneralText(bits);
    }
    if (const std::optional<int> integer = gs::ParseInt(input)) {
        Check(gs::ParseInt(std::to_string(*integer)) == integer);
    }
    return 0;
}
