/*
 * Turns any bytes into text an XML document can hold, and back. Writing copies runs of plain ASCII
 * in bulk, then decodes one UTF-8 sequence at a time to choose between copying it, an XML escape
 * or byte escapes. Reading undoes only the byte escapes, so it must run on text whose entities the
 * parser has already resolved. Both directions share the introducer and the digit table.
 */
#include "engine/prefs/PrefsText.h"

#include <cstdint>
#include <optional>

namespace gs {

namespace {

// UTF-8 of U+E000, the introducer of a byte escape.
constexpr std::string_view kByteEscape = "\xEE\x80\x80";
// A digit's position is its value, which serves writing and reading alike; lower-case digits are
// not found and so never form an escape.
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

struct Utf8Char {
    size_t length;  // 0 when the bytes are not well-formed UTF-8
    char32_t code;
};

uint8_t ByteAt(std::string_view text, size_t i) { return static_cast<uint8_t>(text[i]); }

// Decodes the UTF-8 sequence at text[i] by the table of well-formed byte sequences: overlong
// forms, surrogates, code points past U+10FFFF, stray continuation bytes and cut-short
// sequences are not well-formed.
Utf8Char DecodeUtf8(std::string_view text, size_t i) {
    const uint8_t lead = ByteAt(text, i);
    if (lead < 0x80) return {1, lead};
    size_t length = 0;
    uint8_t secondMin = 0x80;
    uint8_t secondMax = 0xBF;
    // 0xC0 and 0xC1 could only start overlong forms, and 0x80 to 0xBF are continuation bytes, so
    // two-byte leads begin at 0xC2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // Four leads narrow the range of the second byte. ED A0 80 would be the surrogate U+D800;
        // it fails because A0 is above 9F.
        if (lead == 0xE0) secondMin = 0xA0;
        if (lead == 0xED) secondMax = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) secondMin = 0x90;
        if (lead == 0xF4) secondMax = 0x8F;
    } else {
        return {0, 0};
    }
    if (i + length > text.size()) return {0, 0};
    const uint8_t second = ByteAt(text, i + 1);
    if (second < secondMin || second > secondMax) return {0, 0};
    // The shift leaves the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2 82
    // AC gives 0x2, then 0x82, then 0x20AC.
    char32_t code = lead & (0x7Fu >> length);
    for (size_t k = 1; k < length; ++k) {
        const uint8_t next = ByteAt(text, i + k);
        if ((next & 0xC0) != 0x80) return {0, 0};
        code = (code << 6) | (next & 0x3Fu);
    }
    return {length, code};
}

// Characters XML 1.0 allows, less U+E000 which the byte escape reserves.
bool IsWritableAsIs(char32_t code) {
    if (code < 0x20) return code == '\t' || code == '\n' || code == '\r';
    if (code == 0xE000) return false;
    // U+FFFE and U+FFFF fall in the gap between the last two ranges.
    return code <= 0xD7FF || (code >= 0xE000 && code <= 0xFFFD) || code >= 0x10000;
}

std::optional<std::string_view> XmlEscapeOf(char c) {
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return "&quot;";
        case '\t':
            return "&#9;";
        case '\n':
            return "&#10;";
        case '\r':
            return "&#13;";
        default:
            return std::nullopt;
    }
}

void AppendByteEscape(std::string& xml, uint8_t byte) {
    xml += kByteEscape;
    xml += kHexDigits[byte >> 4];
    xml += kHexDigits[byte & 0x0F];
}

std::optional<uint8_t> HexValue(char c) {
    const size_t at = kHexDigits.find(c);
    if (at == std::string_view::npos) return std::nullopt;
    return static_cast<uint8_t>(at);
}

// Printable ASCII that XML takes as it is: most of any key or value.
bool IsPlainAscii(char c) {
    return c >= 0x20 && c < 0x7F && c != '&' && c != '<' && c != '>' && c != '"';
}

}  // namespace

void AppendPrefXmlText(std::string& xml, std::string_view raw) {
    size_t i = 0;
    while (i < raw.size()) {
        size_t plainEnd = i;
        while (plainEnd < raw.size() && IsPlainAscii(raw[plainEnd])) ++plainEnd;
        xml.append(raw, i, plainEnd - i);
        i = plainEnd;
        if (i == raw.size()) break;
        const Utf8Char next = DecodeUtf8(raw, i);
        if (next.length == 0) {
            // Only one byte is escaped before decoding starts again, so a good character right
            // after a broken one is still written as itself.
            AppendByteEscape(xml, ByteAt(raw, i));
            ++i;
        } else if (!IsWritableAsIs(next.code)) {
            // A literal U+E000 is the bytes EE 80 80 and becomes three escapes, one per byte.
            for (size_t k = 0; k < next.length; ++k) AppendByteEscape(xml, ByteAt(raw, i + k));
            // Testing the first byte is enough: the lead of a multi-byte character is never one of
            // the ASCII characters that have an escape.
            i += next.length;
        } else if (auto escape = XmlEscapeOf(raw[i])) {
            xml += *escape;
            ++i;
        } else {
            xml.append(raw, i, next.length);
            i += next.length;
        }
    }
}

std::string DecodePrefText(std::string_view parsed) {
    std::string raw;
    raw.reserve(parsed.size());
    size_t i = 0;
    while (i < parsed.size()) {
        const size_t escape = parsed.find(kByteEscape, i);
        if (escape == std::string_view::npos) break;
        const size_t digits = escape + kByteEscape.size();
        // Both digits must lie inside the text. The second is looked at only when the first was
        // valid, so this one bounds check covers both reads.
        const auto high = digits + 1 < parsed.size() ? HexValue(parsed[digits]) : std::nullopt;
        const auto low = high ? HexValue(parsed[digits + 1]) : std::nullopt;
        if (low) {
            raw.append(parsed, i, escape - i);
            raw += static_cast<char>((*high << 4) | *low);
            // Decoded bytes go to the output and are not searched again, so EE 80 80 rebuilt from
            // three escapes cannot start a new escape.
            i = digits + 2;
        } else {
            // Not an escape: the introducer is kept and the search resumes right behind it, where
            // another introducer may stand.
            raw.append(parsed, i, digits - i);
            i = digits;
        }
    }
    raw.append(parsed, i);
    return raw;
}

}  // namespace gs
