/*
 * Compares, searches and trims text byte by byte. Only A to Z are folded, so bytes outside ASCII
 * must match exactly; TrimBlanks returns a view into the caller's text.
 */
#include "engine/net/AsciiText.h"

#include <algorithm>

namespace gs {

namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    // Written as a sum so that a part longer than the text ends the loop at once, where a
    // subtraction would wrap. An empty part is found in any text, even an empty one.
    for (size_t at = 0; at + part.size() <= text.size(); ++at) {
        if (EqualsIgnoreCase(text.substr(at, part.size()), part)) return true;
    }
    return false;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace gs
