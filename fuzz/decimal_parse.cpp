// Decimal text and arithmetic on arbitrary input: parsing never crashes, whatever parses prints
// back to text that parses to the identical value, and the operators keep the laws that hold
// exactly despite rounding (commutativity, the sign of a difference, remainder bounds, rounding
// bounds, fixed formats agreeing with Round). Input: one or two texts separated by a newline.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/util/Decimal.h"
#include "engine/util/NumberFormat.h"

namespace {

using gs::Decimal;

void Check(bool condition) {
    if (!condition) std::abort();
}

void CheckTextRoundTrip(const Decimal& x) {
    const std::string text = x.ToString();
    const std::optional<Decimal> back = Decimal::TryParse(text);
    Check(back && back->IsIdentical(x) && back->ToString() == text);
}

void CheckRounding(const Decimal& x) {
    const Decimal floor = Decimal::Floor(x), ceiling = Decimal::Ceiling(x),
                  truncated = Decimal::Truncate(x);
    Check(floor <= x && x <= ceiling && ceiling - floor <= 1);
    Check(Decimal::Abs(truncated) <= Decimal::Abs(x) && floor.Scale() == 0);
    for (int decimals : {0, 1, 2, 5}) {
        const Decimal even = Decimal::Round(x, decimals);
        const Decimal away = Decimal::Round(x, decimals, gs::MidpointRounding::AwayFromZero);
        Check(even.Scale() == std::min(x.Scale(), decimals) && away.Scale() == even.Scale());
        CheckTextRoundTrip(even);
    }
    // The fixed formats round half away from zero on the exact digits, like Round.
    const std::string fixed = gs::FormatNumber(x, "F2");
    Check(Decimal::Parse(fixed) == Decimal::Round(x, 2, gs::MidpointRounding::AwayFromZero));
}

void CheckPair(const Decimal& a, const Decimal& b) {
    const std::optional<Decimal> sum = Decimal::CheckedAdd(a, b);
    const std::optional<Decimal> reversed = Decimal::CheckedAdd(b, a);
    Check(sum.has_value() == reversed.has_value() && (!sum || sum->IsIdentical(*reversed)));
    if (sum) CheckTextRoundTrip(*sum);

    const std::optional<Decimal> difference = Decimal::CheckedSub(a, b);
    const std::optional<Decimal> backwards = Decimal::CheckedSub(b, a);
    Check(difference.has_value() == backwards.has_value());
    if (difference) {
        Check(difference->IsIdentical(-*backwards));
        Check(difference->Sign() == (a < b ? -1 : (a > b ? 1 : 0)));
        // A difference that kept every digit undoes exactly.
        if (difference->Scale() == std::max(a.Scale(), b.Scale())) {
            const std::optional<Decimal> restored = Decimal::CheckedAdd(*difference, b);
            Check(restored && *restored == a);
        }
    }

    const std::optional<Decimal> product = Decimal::CheckedMul(a, b);
    const std::optional<Decimal> swapped = Decimal::CheckedMul(b, a);
    Check(product.has_value() == swapped.has_value() &&
          (!product || product->IsIdentical(*swapped)));
    if (!product) Check(Decimal::SaturatingMul(a, b).IsSaturated());

    const std::optional<Decimal> quotient = Decimal::CheckedDiv(a, b);
    if (b.IsZero()) {
        Check(!quotient);
        return;
    }
    if (quotient) CheckTextRoundTrip(*quotient);
    const Decimal remainder = a % b;
    Check(Decimal::Abs(remainder) < Decimal::Abs(b));
    Check(remainder.IsZero() || remainder.Sign() == a.Sign());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\n');
    const std::optional<Decimal> a = Decimal::TryParse(input.substr(0, split));
    if (a) {
        CheckTextRoundTrip(*a);
        CheckRounding(*a);
    }
    if (split == std::string_view::npos) return 0;
    const std::optional<Decimal> b = Decimal::TryParse(input.substr(split + 1));
    if (a && b) CheckPair(*a, *b);
    return 0;
}
