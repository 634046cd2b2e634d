#include "engine/util/NumberFormat.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/util/DecimalWide.h"

namespace gs {

namespace {

// A number as decimal digits: value = 0.d1d2d3... * 10^point. No leading zeros; no digits is zero.
struct DigitString {
    std::string digits;
    int point = 0;
    bool negative = false;
};

struct FixedFormat {
    int decimals;
    bool grouped;
};

FixedFormat ParseFormat(std::string_view format) {
    if (format == "N1") return {1, true};
    if (format == "N2") return {2, true};
    if (format == "F1") return {1, false};
    if (format == "F2") return {2, false};
    if (format == "#,##0") return {0, true};
    throw std::invalid_argument("unsupported number format \"" + std::string(format) + "\"");
}

void MakeZero(DigitString& number) {
    number.digits.clear();
    number.point = 0;
    number.negative = false;
}

// Keeps `count` significant digits, rounding half away from zero on the digits that go. A negative
// count leaves zero: the first digit lies past the next place, so the value is below half of it.
void KeepDigits(DigitString& number, int count) {
    if (count < 0) {
        MakeZero(number);
        return;
    }
    if (static_cast<size_t>(count) >= number.digits.size()) return;
    const bool up = number.digits[static_cast<size_t>(count)] >= '5';
    number.digits.resize(static_cast<size_t>(count));
    if (up) {
        while (!number.digits.empty() && number.digits.back() == '9') number.digits.pop_back();
        if (number.digits.empty()) {
            number.digits.push_back('1');
            ++number.point;
        } else {
            ++number.digits.back();
        }
    }
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
    if (number.digits.empty()) MakeZero(number);
}

void StripLeadingZeros(DigitString& number) {
    const size_t first = number.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        MakeZero(number);
        return;
    }
    number.digits.erase(0, first);
    number.point -= static_cast<int>(first);
}

DigitString DigitsOf(const Decimal& value) {
    std::string text = value.ToString();
    DigitString number;
    number.negative = !text.empty() && text.front() == '-';
    if (number.negative) text.erase(0, 1);
    const size_t dot = text.find('.');
    const int scale = dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
    if (dot != std::string::npos) text.erase(dot, 1);
    number.point = static_cast<int>(text.size()) - scale;
    number.digits = std::move(text);
    StripLeadingZeros(number);
    return number;
}

DigitString DigitsOf(long long value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    DigitString number;
    number.negative = value < 0;
    number.digits.assign(buffer + (number.negative ? 1 : 0), result.ptr);
    number.point = static_cast<int>(number.digits.size());
    StripLeadingZeros(number);
    return number;
}

// A float in scientific notation with `precision` digits after the point, as digits and point.
DigitString ScientificDigits(float value, int precision) {
    char buffer[160];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                      std::chars_format::scientific, precision);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    DigitString number;
    size_t i = 0;
    number.negative = text[i] == '-';
    if (number.negative) ++i;
    const size_t exponentAt = text.find('e');
    for (; i < exponentAt; ++i) {
        if (text[i] != '.') number.digits.push_back(text[i]);
    }
    int exponent = 0;
    std::from_chars(text.data() + exponentAt + (text[exponentAt + 1] == '+' ? 2 : 1),
                    text.data() + text.size(), exponent);
    number.point = exponent + 1;
    return number;
}

constexpr int kFloatDigits = 7;
constexpr uint64_t kSevenDigitsLow = 1'000'000, kSevenDigitsHigh = 10'000'000;
constexpr int kMostScale = 28;  // 10^28 times a 24-bit significand still fits 128 bits
constexpr int kMostShift = 100;
constexpr int kSignificandBits = 24;
constexpr int kLog10Of2Times2To18 = 78913;  // floor(log10(2) * 2^18): (e * it) >> 18 is
                                            // floor(e * log10 2) for |e| below 2^11

// |value| * 10^scale as a whole part and whether the dropped fraction is at least one half, for
// |value| = significand * 2^binaryExponent; nullopt when 128 bits do not hold the step exactly.
std::optional<std::pair<decimal_detail::U128, bool>> ScaledHalfUp(uint64_t significand,
                                                                  int binaryExponent, int scale) {
    using decimal_detail::U128;
    if (scale > kMostScale || -scale > kMostScale) return std::nullopt;
    if (binaryExponent > kMostShift || -binaryExponent > kMostShift) return std::nullopt;
    U128 value = significand;
    if (scale >= 0) {
        value *= decimal_detail::kPow10[static_cast<size_t>(scale)];
        if (binaryExponent >= 0) return std::pair{value << binaryExponent, false};
        const int shift = -binaryExponent;
        const U128 rest = value & ((U128(1) << shift) - 1);
        return std::pair{value >> shift, rest >= (U128(1) << (shift - 1))};
    }
    if (binaryExponent < 0) return std::nullopt;  // below 10^7 would need a positive scale
    value <<= binaryExponent;
    const U128 divisor = decimal_detail::kPow10[static_cast<size_t>(-scale)];
    const U128 rest = value % divisor;
    return std::pair{value / divisor, rest >= divisor - rest};
}

// A float's seven significant digits as one integer: |value| ~ 0.d1...d7 * 10^point, half up.
// Zero has no digits (0) and no sign.
struct SevenDigits {
    uint64_t digits = 0;
    int point = 0;
    bool negative = false;
};

// DigitsOf(float) in integer arithmetic: the same digits, for every float whose scaling to seven
// digits fits 128 bits (about 1e-21 to 1e26); nullopt for the others.
std::optional<SevenDigits> SevenDigitsExactly(float value) {
    if (value == 0.0F) return SevenDigits{};
    // |value| = significand * 2^binaryExponent, read from the bits: a normal float's 23 stored
    // bits under its implicit leading one. A subnormal's scaling is beyond reach (below 2^-100).
    const auto bits = std::bit_cast<uint32_t>(value);
    const int biasedExponent = static_cast<int>((bits >> 23) & 0xff);
    if (biasedExponent == 0) return std::nullopt;
    const uint64_t significand = (bits & 0x7fffff) | (uint64_t{1} << (kSignificandBits - 1));
    const int binaryExponent = biasedExponent - 150;  // bias 127, 23 bits below the point
    // Integer digits of |value|, guessed from the power of two (|value| < 2^e for e below:
    // floor(e * log10 2) + 1 is the count or one more) and corrected on the exact digits.
    const int powerOfTwo = binaryExponent + kSignificandBits;
    int point = ((powerOfTwo * kLog10Of2Times2To18) >> 18) + 1;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const auto scaled = ScaledHalfUp(significand, binaryExponent, kFloatDigits - point);
        if (!scaled) return std::nullopt;
        const auto [whole, halfUp] = *scaled;
        if (whole < kSevenDigitsLow) {
            --point;
            continue;
        }
        if (whole >= kSevenDigitsHigh) {
            ++point;
            continue;
        }
        uint64_t digits = static_cast<uint64_t>(whole) + (halfUp ? 1 : 0);
        if (digits == kSevenDigitsHigh) {
            digits = kSevenDigitsLow;
            ++point;
        }
        return SevenDigits{digits, point, value < 0};
    }
    return std::nullopt;
}

DigitString ToDigitString(SevenDigits seven) {
    DigitString number;
    if (seven.digits == 0) return number;
    while (seven.digits % 10 == 0) seven.digits /= 10;
    number.digits = std::to_string(seven.digits);
    number.point = seven.point;
    number.negative = seven.negative;
    return number;
}

// A finite float's exact binary value taken to 7 significant digits, half up.
DigitString DigitsOf(float value) {
    if (std::optional<SevenDigits> exact = SevenDigitsExactly(value)) return ToDigitString(*exact);
    // 17 significant digits decide the half-up rounding at the 8th digit unless rounding them
    // carried into the 9th (digits 9 to 17 all zero); only then are the 120 digits that hold every
    // float's exact decimal expansion needed.
    DigitString number = ScientificDigits(value, 16);
    if (number.digits.find_first_not_of('0', 8) == std::string::npos && value != 0.0F)
        number = ScientificDigits(value, 120);
    StripLeadingZeros(number);
    KeepDigits(number, 7);
    return number;
}

void AppendGrouped(std::string& out, std::string_view integerDigits) {
    for (size_t i = 0; i < integerDigits.size(); ++i) {
        if (i > 0 && (integerDigits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(integerDigits[i]);
    }
}

constexpr int kMostKeptDigits = 26;  // 10^26 still fits 128 bits with room

// FormatFixed of the seven digits without digit strings: the value times 10^decimals, rounded
// half up on the next digit as KeepDigits does, then laid out; nullopt past kMostKeptDigits.
std::optional<std::string> FixedFromSevenDigits(const SevenDigits& seven, FixedFormat fixed) {
    using decimal_detail::U128;
    const int kept = seven.point + fixed.decimals;  // significant digits the format keeps
    if (kept > kMostKeptDigits) return std::nullopt;
    U128 scaled = 0;
    if (seven.digits != 0 && kept >= kFloatDigits) {
        scaled =
            U128(seven.digits) * decimal_detail::kPow10[static_cast<size_t>(kept - kFloatDigits)];
    } else if (seven.digits != 0 && kept >= 0) {
        const uint64_t divisor =
            decimal_detail::kPow10U32[static_cast<size_t>(kFloatDigits - kept)];
        scaled = seven.digits / divisor + (seven.digits % divisor >= divisor / 2 ? 1 : 0);
    }
    const bool negative = seven.negative && scaled != 0;
    char buffer[48];
    char* end = buffer + sizeof buffer;
    char* begin = end;
    do {
        *--begin = static_cast<char>('0' + static_cast<int>(scaled % 10));
        scaled /= 10;
    } while (scaled != 0);
    while (end - begin < fixed.decimals + 1) *--begin = '0';
    const std::string_view digits(begin, static_cast<size_t>(end - begin));
    const size_t integerLength = digits.size() - static_cast<size_t>(fixed.decimals);
    std::string out = negative ? "-" : "";
    if (fixed.grouped) {
        AppendGrouped(out, digits.substr(0, integerLength));
    } else {
        out.append(digits, 0, integerLength);
    }
    if (fixed.decimals > 0) {
        out.push_back('.');
        out.append(digits, integerLength);
    }
    return out;
}

std::string FormatFixed(DigitString number, std::string_view format) {
    const FixedFormat fixed = ParseFormat(format);
    KeepDigits(number, number.point + fixed.decimals);
    auto digitAt = [&number](int position) {
        return position >= 0 && static_cast<size_t>(position) < number.digits.size()
                   ? number.digits[static_cast<size_t>(position)]
                   : '0';
    };
    std::string integerDigits;
    for (int i = 0; i < number.point; ++i) integerDigits.push_back(digitAt(i));
    if (integerDigits.empty()) integerDigits.push_back('0');

    std::string out = number.negative ? "-" : "";
    if (fixed.grouped) {
        AppendGrouped(out, integerDigits);
    } else {
        out += integerDigits;
    }
    if (fixed.decimals > 0) {
        out.push_back('.');
        for (int i = 0; i < fixed.decimals; ++i) out.push_back(digitAt(number.point + i));
    }
    return out;
}

std::optional<std::string> NonFiniteText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return std::nullopt;
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Drops one leading '+', which std::from_chars does not take; "+-1" stays invalid.
std::string_view WithoutPlus(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

// Whether a number text that std::from_chars accepted is below 1 in size: the decimal exponent of
// its first non-zero digit, moved by the exponent part, is negative.
bool IsBelowOne(std::string_view text) {
    bool found = false, afterPoint = false;
    long long integerDigits = 0, leadingFractionZeros = 0;
    size_t i = (text.front() == '-' || text.front() == '+') ? 1 : 0;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        const char c = text[i];
        if (c == '.') {
            afterPoint = true;
        } else if (c != '0' || found) {
            found = true;
            if (!afterPoint) ++integerDigits;
        } else if (afterPoint) {
            ++leadingFractionZeros;
        }
    }
    if (!found) return true;
    const long long leadingExponent =
        integerDigits > 0 ? integerDigits - 1 : -(leadingFractionZeros + 1);
    long long exponent = 0;
    if (i < text.size()) {
        const std::string_view exponentText = WithoutPlus(text.substr(i + 1));
        const auto parsed = std::from_chars(exponentText.data(),
                                            exponentText.data() + exponentText.size(), exponent);
        if (parsed.ec == std::errc::result_out_of_range) return exponentText.front() == '-';
    }
    return exponent < -leadingExponent;  // leadingExponent + exponent < 0 without overflow
}

}  // namespace

std::string FormatNumber(const Decimal& value, std::string_view format) {
    return FormatFixed(DigitsOf(value), format);
}

std::string FormatNumber(long long value, std::string_view format) {
    return FormatFixed(DigitsOf(value), format);
}

std::string FormatNumber(float value, std::string_view format) {
    const FixedFormat fixed = ParseFormat(format);
    if (auto text = NonFiniteText(value)) return *text;
    if (const std::optional<SevenDigits> seven = SevenDigitsExactly(value)) {
        if (std::optional<std::string> text = FixedFromSevenDigits(*seven, fixed)) return *text;
    }
    return FormatFixed(DigitsOf(value), format);
}

std::string FloatToString(float value) {
    if (auto text = NonFiniteText(value)) return *text;
    const DigitString number = DigitsOf(value);
    if (number.digits.empty()) return "0";
    std::string out = number.negative ? "-" : "";
    const int point = number.point;
    const std::string& digits = number.digits;
    if (point > 7 || point < -3) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        const int exponent = point - 1;
        out += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) out.push_back('0');
        out += std::to_string(magnitude);
    } else if (point <= 0) {
        out += "0.";
        out.append(static_cast<size_t>(-point), '0');
        out += digits;
    } else if (static_cast<size_t>(point) >= digits.size()) {
        out += digits;
        out.append(static_cast<size_t>(point) - digits.size(), '0');
    } else {
        out.append(digits, 0, static_cast<size_t>(point));
        out.push_back('.');
        out.append(digits, static_cast<size_t>(point));
    }
    return out;
}

std::optional<float> ParseFloat(std::string_view text) {
    text = WithoutPlus(Trim(text));
    if (text.empty()) return std::nullopt;
    float value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ptr != text.data() + text.size()) return std::nullopt;
    if (result.ec == std::errc::result_out_of_range) {
        // Too small becomes a signed zero, as the runtime reads it; too large is refused.
        if (!IsBelowOne(text)) return std::nullopt;
        return text.front() == '-' ? -0.0F : 0.0F;
    }
    if (result.ec != std::errc()) return std::nullopt;
    return value;
}

std::optional<int> ParseInt(std::string_view text) {
    text = WithoutPlus(Trim(text));
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

}  // namespace gs
