/*
 * Converts between UTF-8 and code points without reporting errors: bad input becomes the
 * replacement character in both directions. The string versions loop over the single-character
 * ones, which hold the validity rules.
 */
#include "engine/render/Utf8.h"

namespace gs {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

// Needs pos < text.size(). It moves forward by at least one byte, so loops over it end.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    int length = 0;
    char32_t cp = 0;
    // The smallest value that needs this length; it rejects overlong forms such as C0 AF, which
    // would decode to 0x2F.
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return kReplacementChar;
    }
    if (pos + static_cast<std::size_t>(length) > text.size()) {
        ++pos;
        return kReplacementChar;
    }
    for (int i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
        if (!IsContinuation(c)) {
            // Skips only the lead byte, so valid text after it survives: E2 41 42 decodes to
            // U+FFFD, A, B.
            ++pos;
            return kReplacementChar;
        }
        // For E2 82 AC, cp goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kReplacementChar;
    }
    pos += static_cast<std::size_t>(length);
    return cp;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so this is an upper bound.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) out.push_back(DecodeUtf8(text, pos));
    return out;
}

// Surrogates and values past U+10FFFF are replaced first, which keeps the output valid. U+20AC is
// written as E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementChar;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    // Exact for ASCII; other characters need more bytes and may make the string grow.
    out.reserve(text.size());
    for (char32_t cp : text) AppendUtf8(out, cp);
    return out;
}

}  // namespace gs
