#include "engine/util/Base64.h"

#include <array>

namespace gs {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kNotBase64 = -1;

constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> table{};
    table.fill(kNotBase64);
    for (size_t i = 0; i < kAlphabet.size(); ++i) {
        table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    }
    return table;
}

constexpr std::array<int8_t, 256> kDecodeTable = MakeDecodeTable();

bool IsSkippedSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string Encode(const uint8_t* data, size_t size) {
    std::string text((size + 2) / 3 * 4, '=');  // written in place: a save enciphers kilobytes
    char* out = text.data();
    for (size_t i = 0; i < size; i += 3, out += 4) {
        const size_t left = size - i;
        const uint32_t group = static_cast<uint32_t>(data[i]) << 16 |
                               (left > 1 ? static_cast<uint32_t>(data[i + 1]) << 8 : 0u) |
                               (left > 2 ? static_cast<uint32_t>(data[i + 2]) : 0u);
        out[0] = kAlphabet[(group >> 18) & 0x3f];
        out[1] = kAlphabet[(group >> 12) & 0x3f];
        if (left > 1) out[2] = kAlphabet[(group >> 6) & 0x3f];
        if (left > 2) out[3] = kAlphabet[group & 0x3f];
    }
    return text;
}

}  // namespace

std::string Base64Encode(const std::vector<uint8_t>& data) {
    return Encode(data.data(), data.size());
}

std::string Base64Encode(std::string_view data) {
    return Encode(reinterpret_cast<const uint8_t*>(data.data()), data.size());
}

// Strict decoding: padding is required, "=" may only end the text (at most two of them), and the
// bits a padded group leaves over must be zero, so every byte string has exactly one Base64 form.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
    std::string symbols;
    symbols.reserve(text.size());
    for (char c : text) {
        if (!IsSkippedSpace(c)) symbols += c;
    }
    if (symbols.size() % 4 != 0) return std::nullopt;

    size_t padding = 0;
    while (padding < 2 && padding < symbols.size() &&
           symbols[symbols.size() - 1 - padding] == '=') {
        ++padding;
    }
    const size_t dataSymbols = symbols.size() - padding;
    std::vector<uint8_t> bytes;
    bytes.reserve(dataSymbols * 3 / 4);
    uint32_t accumulator = 0;
    int bits = 0;
    for (size_t i = 0; i < dataSymbols; ++i) {
        const int8_t value = kDecodeTable[static_cast<uint8_t>(symbols[i])];
        if (value == kNotBase64) return std::nullopt;
        accumulator = (accumulator << 6) | static_cast<uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<uint8_t>(accumulator >> bits));
            accumulator &= (1u << bits) - 1;
        }
    }
    // One padded group carries 2 or 3 data symbols; their left-over bits must be zero.
    if (padding > 0 && accumulator != 0) return std::nullopt;
    return bytes;
}

}  // namespace gs
