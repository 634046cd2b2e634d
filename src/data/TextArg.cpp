/*
 * Fills numbered placeholders in a text pattern. FormatComposite copies plain characters and, at
 * an opening brace, lets ReadPlaceholder parse the index, alignment and format; the chosen TextArg
 * then formats itself and AppendAligned pads the result. The parsing helpers share one position
 * and move it forward past what they read, so they must run in the order of the placeholder's
 * parts.
 */
#include "data/TextArg.h"

#include <cctype>
#include <stdexcept>

#include "engine/util/NumberFormat.h"

namespace gs {
namespace {

// Reads the digits at `pos` as a placeholder index or alignment.
int ReadNumber(std::string_view pattern, size_t& pos) {
    // At least one digit is required, so "{}" and "{0,}" throw.
    if (pos >= pattern.size() || std::isdigit(static_cast<unsigned char>(pattern[pos])) == 0) {
        throw std::invalid_argument("a placeholder needs a number at " + std::to_string(pos));
    }
    int number = 0;
    while (pos < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[pos])) != 0) {
        number = number * 10 + (pattern[pos] - '0');
        // Checked after each digit, so the next multiplication by ten cannot overflow an int.
        if (number > 1000000) throw std::invalid_argument("placeholder number too large");
        ++pos;
    }
    return number;
}

void SkipSpaces(std::string_view pattern, size_t& pos) {
    while (pos < pattern.size() && pattern[pos] == ' ') ++pos;
}

// Characters, not bytes, of UTF-8 text: what alignment pads to.
int CharacterCount(std::string_view text) {
    int count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so a two-byte letter
    // counts as one character.
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// A placeholder's parts; `pos` is at the character after its opening brace and ends after its
// close.
struct Placeholder {
    int index = 0;
    int alignment = 0;  // negative = pad on the right
    std::string_view format;
};

Placeholder ReadPlaceholder(std::string_view pattern, size_t& pos) {
    Placeholder p;
    p.index = ReadNumber(pattern, pos);
    SkipSpaces(pattern, pos);
    if (pos < pattern.size() && pattern[pos] == ',') {
        ++pos;
        SkipSpaces(pattern, pos);
        // The minus sign is taken here because ReadNumber accepts digits only; "-6" becomes
        // alignment -6.
        const bool left = pos < pattern.size() && pattern[pos] == '-';
        if (left) ++pos;
        p.alignment = left ? -ReadNumber(pattern, pos) : ReadNumber(pattern, pos);
        SkipSpaces(pattern, pos);
    }
    if (pos < pattern.size() && pattern[pos] == ':') {
        // The format runs to the first closing brace, so it cannot contain one itself. In "{1:N2}"
        // it is "N2".
        const size_t close = pattern.find('}', pos);
        if (close == std::string_view::npos) throw std::invalid_argument("unclosed placeholder");
        p.format = pattern.substr(pos + 1, close - pos - 1);
        pos = close;
    }
    if (pos >= pattern.size() || pattern[pos] != '}') {
        throw std::invalid_argument("malformed placeholder at " + std::to_string(pos));
    }
    ++pos;
    return p;
}

// Pads with spaces but never cuts: "abc" with alignment -6 gets three spaces after it, with 6
// three before it, and with 2 it stays as it is.
void AppendAligned(std::string& out, const std::string& text, int alignment) {
    const int width = alignment < 0 ? -alignment : alignment;
    const int padding = width - CharacterCount(text);
    if (padding > 0 && alignment > 0) out.append(static_cast<size_t>(padding), ' ');
    out += text;
    if (padding > 0 && alignment < 0) out.append(static_cast<size_t>(padding), ' ');
}

}  // namespace

std::string TextArg::Format(std::string_view format) const {
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;
    if (const auto* number = std::get_if<Decimal>(&value_)) {
        // An empty format bypasses FormatNumber and gives the number's plain text.
        return format.empty() ? number->ToString() : FormatNumber(*number, format);
    }
    const float number = std::get<float>(value_);
    return format.empty() ? FloatToString(number) : FormatNumber(number, format);
}

std::string FormatComposite(std::string_view pattern, std::span<const TextArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    size_t pos = 0;
    while (pos < pattern.size()) {
        const char c = pattern[pos++];
        // Only braces use this test: "{{" writes one brace and skips the second, so it never opens
        // a placeholder.
        const bool doubled = pos < pattern.size() && pattern[pos] == c;
        if (c != '{' && c != '}') {
            out += c;
        } else if (doubled) {
            out += c;
            ++pos;
        } else if (c == '}') {
            throw std::invalid_argument("unmatched '}' at " + std::to_string(pos - 1));
        } else {
            const Placeholder p = ReadPlaceholder(pattern, pos);
            // ReadNumber yields no negative index, so only the upper bound needs checking.
            if (static_cast<size_t>(p.index) >= args.size()) {
                throw std::invalid_argument("placeholder {" + std::to_string(p.index) +
                                            "} has no argument");
            }
            AppendAligned(out, args[static_cast<size_t>(p.index)].Format(p.format), p.alignment);
        }
    }
    return out;
}

}  // namespace gs
