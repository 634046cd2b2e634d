// The short number texts of amounts (CCommon::NumberToString) and rewards
// (CCommon::NumberToIntString), in the player's notation (letters or scientific).
#include <array>
#include <string_view>

#include "core/CCommon.h"
#include "core/NumberNotation.h"
#include "engine/util/NumberFormat.h"

namespace gs {
namespace {

struct SuffixStep {
    Decimal bound;
    std::string_view suffix;
    std::string_view format;  // decimals of the money text
};

const std::array<SuffixStep, 6>& SuffixSteps() {
    static const std::array<SuffixStep, 6> steps = {{
        {Decimal(1'000'000'000'000'000'000LL), "U", "F1"},
        {Decimal(1'000'000'000'000'000LL), "Q", "F1"},
        {Decimal(1'000'000'000'000LL), "T", "F1"},
        {Decimal(1'000'000'000LL), "B", "F1"},
        {Decimal(1'000'000), "M", "F1"},
        {Decimal(1'000), "K", "F2"},
    }};
    return steps;
}

// The first step whose bound the number reaches; none below 1000.
const SuffixStep* StepFor(const Decimal& number) {
    for (const SuffixStep& step : SuffixSteps()) {
        if (number >= step.bound) return &step;
    }
    return nullptr;
}

// Below 1000: the whole number rounded down, without decimals.
std::string WholeText(const Decimal& number) { return Decimal::Floor(number).ToString(); }

}  // namespace

std::string CCommon::NumberToString(const Decimal& number) {
    const SuffixStep* step = StepFor(number);
    if (step == nullptr) return WholeText(number);
    if (CurrentNumberNotation() == NumberNotation::Scientific) return ScientificText(number);
    return FormatNumber(number / step->bound, step->format) + std::string(step->suffix);
}

std::string CCommon::NumberToIntString(const Decimal& number) {
    const SuffixStep* step = StepFor(number);
    if (step == nullptr) return WholeText(number);
    if (CurrentNumberNotation() == NumberNotation::Scientific) return ScientificText(number);
    static const Decimal kTen(10);
    const Decimal scaled = number / step->bound;
    const bool showTenths = number % step->bound > step->bound / kTen;
    const std::string digits =
        showTenths ? FormatNumber(scaled, "F1")
                   : Decimal::Round(scaled, 0, MidpointRounding::AwayFromZero).ToString();
    return digits + std::string(step->suffix);
}

}  // namespace gs
