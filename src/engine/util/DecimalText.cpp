// Decimal text: "-123.450" keeps its scale both ways, never an exponent or grouping.
#include <ostream>
#include <vector>

#include "engine/util/Decimal.h"
#include "engine/util/DecimalWide.h"

namespace gs {

using decimal_detail::kCoefficientLimit;
using decimal_detail::kMaxScale;
using decimal_detail::U128;

namespace {

// Digits kept of a long text; the rounding look-ahead never reaches past them.
constexpr size_t kMaxDigits = 50;
// After a halfway digit on an even coefficient, this many following digits decide whether the
// rest is zero (the runtime looks no further).
constexpr int kTieLookAhead = 20;

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The significant digits of a number text (no leading zeros) and where the point falls:
// value = 0.d1d2d3... * 10^pointPosition.
struct DigitText {
    std::vector<uint8_t> digits;
    int pointPosition = 0;
    int fractionLength = 0;
    bool negative = false;
};

std::optional<DigitText> SplitDigits(std::string_view text) {
    DigitText number;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        number.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    bool anyDigit = false, afterPoint = false;
    for (const char c : text) {
        if (c == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        anyDigit = true;
        if (afterPoint) ++number.fractionLength;
        if (c != '0' || !number.digits.empty()) {
            if (number.digits.size() < kMaxDigits)
                number.digits.push_back(static_cast<uint8_t>(c - '0'));
            if (!afterPoint) ++number.pointPosition;
        } else if (afterPoint) {
            --number.pointPosition;
        }
    }
    if (!anyDigit) return std::nullopt;
    return number;
}

// The runtime's digits-to-decimal step: as many digits as fit 96 bits and scale 28, then one
// rounding on the next digit (half to even only when the look-ahead sees nothing but zeros).
std::optional<Decimal> DigitsToDecimal(const DigitText& number) {
    const std::vector<uint8_t>& digits = number.digits;
    if (digits.empty()) {
        return Decimal::FromParts(0, 0, 0, false, std::min(number.fractionLength, kMaxScale));
    }
    int exponent = number.pointPosition;
    if (exponent > 29) return std::nullopt;
    U128 value = 0;
    size_t next = 0;
    auto digitAt = [&digits](size_t i) -> uint32_t { return i < digits.size() ? digits[i] : 0; };
    while ((exponent > 0 || (next < digits.size() && exponent > -kMaxScale)) &&
           value * 10 + digitAt(next) < kCoefficientLimit) {
        value = value * 10 + digitAt(next);
        if (next < digits.size()) ++next;
        --exponent;
    }
    if (digitAt(next) >= 5 && next < digits.size()) {
        bool roundUp = true;
        if (digits[next] == 5 && (value & 1) == 0) {
            size_t i = next + 1;
            int lookAhead = kTieLookAhead;
            while (i < digits.size() && digits[i] == 0 && lookAhead != 0) {
                ++i;
                --lookAhead;
            }
            roundUp = i < digits.size() && lookAhead != 0;
        }
        if (roundUp && ++value == kCoefficientLimit) {
            value = kCoefficientLimit / 10 + 1;
            ++exponent;
        }
    }
    if (exponent > 0) return std::nullopt;
    if (exponent <= -29) return Decimal::FromParts(0, 0, 0, false, kMaxScale);
    return DecimalAccess::Make(value, -exponent, number.negative);
}

std::string Quoted(std::string_view text) {
    constexpr size_t kShown = 80;
    std::string quoted = "\"";
    quoted += text.substr(0, kShown);
    if (text.size() > kShown) quoted += "...";
    return quoted + "\"";
}

// Decimal digits of a coefficient below 2^96 (at most 29).
std::string CoefficientDigits(U128 coefficient) {
    char buffer[40];
    char* end = buffer + sizeof buffer;
    char* begin = end;
    do {
        uint32_t group = decimal_detail::DivideByConstant<1000000000U>(coefficient);
        const bool more = coefficient != 0;
        for (int i = 0; i < 9 && (group != 0 || more); ++i) {
            *--begin = static_cast<char>('0' + group % 10);
            group /= 10;
        }
    } while (coefficient != 0);
    if (begin == end) *--begin = '0';
    return std::string(begin, end);
}

}  // namespace

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
    const std::optional<DigitText> number = SplitDigits(Trim(text));
    if (!number) return std::nullopt;
    return DigitsToDecimal(*number);
}

Decimal Decimal::Parse(std::string_view text) {
    const std::optional<DigitText> number = SplitDigits(Trim(text));
    if (!number) throw DecimalParseError("not a decimal number: " + Quoted(text));
    const std::optional<Decimal> value = DigitsToDecimal(*number);
    if (!value) throw DecimalParseError("decimal number out of range: " + Quoted(text));
    return *value;
}

std::string Decimal::ToString() const {
    std::string digits = CoefficientDigits(DecimalAccess::Coefficient(*this));
    const size_t scale = scale_;
    if (digits.size() <= scale) digits.insert(0, scale + 1 - digits.size(), '0');
    if (scale > 0) digits.insert(digits.size() - scale, 1, '.');
    if (negative_) digits.insert(0, 1, '-');
    return digits;
}

std::ostream& operator<<(std::ostream& out, const Decimal& d) { return out << d.ToString(); }

}  // namespace gs
