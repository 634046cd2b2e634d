#include "engine/util/Rijndael.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/util/Base64.h"

namespace gs {

namespace {

constexpr int kBlockBytes = 32;
constexpr int kColumns = 8;   // Nb: 32-bit columns per block
constexpr int kKeyWords = 8;  // Nk: 32-bit words per key
constexpr int kRounds = 14;   // Nr for Nb = 8, Nk = 8
// Row r of the state is rotated left by kRowShift[r] columns (the offsets for Nb = 8).
constexpr int kRowShift[4] = {0, 1, 3, 4};

using Block = std::array<uint8_t, kBlockBytes>;

// Multiplication by x (that is, 2) in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr uint8_t TimesX(uint8_t v) {
    return static_cast<uint8_t>((v << 1) ^ ((v & 0x80) != 0 ? 0x1b : 0x00));
}

constexpr uint8_t GfMultiply(uint8_t a, uint8_t b) {
    uint8_t product = 0;
    while (b != 0) {
        if ((b & 1) != 0) product ^= a;
        a = TimesX(a);
        b = static_cast<uint8_t>(b >> 1);
    }
    return product;
}

// Products by every coefficient MixColumns uses (all below 16), looked up instead of multiplied:
// the save record enciphers many blocks per save.
using ProductTable = std::array<std::array<uint8_t, 256>, 16>;
constexpr ProductTable MakeProductTable() {
    ProductTable table{};
    for (int coefficient = 0; coefficient < 16; ++coefficient) {
        for (int v = 0; v < 256; ++v) {
            table[static_cast<size_t>(coefficient)][static_cast<size_t>(v)] =
                GfMultiply(static_cast<uint8_t>(v), static_cast<uint8_t>(coefficient));
        }
    }
    return table;
}
constexpr ProductTable kProducts = MakeProductTable();

constexpr uint8_t RotateLeft8(uint8_t v, int bits) {
    return static_cast<uint8_t>((v << bits) | (v >> (8 - bits)));
}

struct SBoxes {
    std::array<uint8_t, 256> forward{};
    std::array<uint8_t, 256> inverse{};
};

// The S-box: multiplicative inverse in GF(2^8) (0 maps to 0) followed by the affine map
// b ^ rotl(b,1) ^ rotl(b,2) ^ rotl(b,3) ^ rotl(b,4) ^ 0x63. Inverses come from the powers of the
// generator 3: inverse(3^i) = 3^(255 - i).
constexpr SBoxes MakeSBoxes() {
    std::array<uint8_t, 255> power{};
    std::array<int, 256> exponent{};
    uint8_t value = 1;
    for (int i = 0; i < 255; ++i) {
        power[static_cast<size_t>(i)] = value;
        exponent[value] = i;
        value = static_cast<uint8_t>(value ^ TimesX(value));
    }
    SBoxes boxes;
    for (int v = 0; v < 256; ++v) {
        const uint8_t inverse =
            v == 0 ? 0 : power[static_cast<size_t>((255 - exponent[static_cast<size_t>(v)]) % 255)];
        const uint8_t substituted =
            static_cast<uint8_t>(inverse ^ RotateLeft8(inverse, 1) ^ RotateLeft8(inverse, 2) ^
                                 RotateLeft8(inverse, 3) ^ RotateLeft8(inverse, 4) ^ 0x63);
        boxes.forward[static_cast<size_t>(v)] = substituted;
        boxes.inverse[substituted] = static_cast<uint8_t>(v);
    }
    return boxes;
}

constexpr SBoxes kSBoxes = MakeSBoxes();

uint32_t SubWord(uint32_t word) {
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        result |= static_cast<uint32_t>(kSBoxes.forward[(word >> shift) & 0xff]) << shift;
    }
    return result;
}

uint32_t RotWord(uint32_t word) { return (word << 8) | (word >> 24); }

// Key and IV texts are used as their bytes, zero-filled or cut to 32.
Block FitTo32(std::string_view text) {
    Block bytes{};
    std::memcpy(bytes.data(), text.data(), std::min(text.size(), bytes.size()));
    return bytes;
}

// State byte at row r, column c; the block fills the state column by column.
uint8_t& At(Block& state, int row, int column) {
    return state[static_cast<size_t>(row + 4 * column)];
}

void AddRoundKey(Block& state, const std::array<uint32_t, 8>& roundKey) {
    for (int column = 0; column < kColumns; ++column) {
        const uint32_t word = roundKey[static_cast<size_t>(column)];
        for (int row = 0; row < 4; ++row) {
            At(state, row, column) ^= static_cast<uint8_t>(word >> (24 - 8 * row));
        }
    }
}

void SubBytes(Block& state, const std::array<uint8_t, 256>& box) {
    for (uint8_t& byte : state) byte = box[byte];
}

// Row r rotated right by kRowShift[r] columns: the inverse of the encryption's row shift.
void InverseShiftRows(Block& state) {
    for (int row = 1; row < 4; ++row) {
        uint8_t rotated[kColumns];
        for (int column = 0; column < kColumns; ++column)
            rotated[column] = At(state, row, (column - kRowShift[row] + kColumns) % kColumns);
        for (int column = 0; column < kColumns; ++column) At(state, row, column) = rotated[column];
    }
}

// Each column times {0b}x^3 + {0d}x^2 + {09}x + {0e} modulo x^4 + 1, the inverse of the
// encryption's {03}x^3 + {01}x^2 + {01}x + {02}.
void InverseMixColumns(Block& state) {
    constexpr uint8_t kCoefficients[4] = {0x0e, 0x0b, 0x0d, 0x09};
    for (int column = 0; column < kColumns; ++column) {
        uint8_t original[4];
        for (int row = 0; row < 4; ++row) original[row] = At(state, row, column);
        for (int row = 0; row < 4; ++row) {
            uint8_t mixed = 0;
            for (int term = 0; term < 4; ++term)
                mixed ^= kProducts[kCoefficients[term]][original[(row + term) % 4]];
            At(state, row, column) = mixed;
        }
    }
}

// Encryption works on whole columns (row 0 in the top byte): one round's SubBytes and
// MixColumns for a byte in row r are a lookup in kRoundTables[r], whose entry is the mixed
// column that byte alone contributes (coefficients 02 01 01 03 down the column for row 0,
// rotated one row further for each next row).
using RoundTables = std::array<std::array<uint32_t, 256>, 4>;
constexpr RoundTables MakeRoundTables() {
    RoundTables tables{};
    for (int v = 0; v < 256; ++v) {
        const uint8_t s = kSBoxes.forward[static_cast<size_t>(v)];
        const uint32_t column = static_cast<uint32_t>(kProducts[2][s]) << 24 |
                                static_cast<uint32_t>(s) << 16 | static_cast<uint32_t>(s) << 8 |
                                kProducts[3][s];
        for (size_t row = 0; row < 4; ++row) {
            const unsigned shift = static_cast<unsigned>(8 * row);
            tables[row][static_cast<size_t>(v)] =
                shift == 0 ? column : (column >> shift) | (column << (32 - shift));
        }
    }
    return tables;
}
constexpr RoundTables kRoundTables = MakeRoundTables();

using Columns = std::array<uint32_t, kColumns>;

// Byte of row r (0 = top) of a column.
constexpr size_t RowByte(uint32_t column, int row) { return (column >> (24 - 8 * row)) & 0xff; }

// Column c of the next state: the shifted rows' bytes looked up and mixed, plus the round key.
uint32_t RoundColumn(const Columns& state, int c, uint32_t roundKey) {
    uint32_t mixed = roundKey;
    for (int row = 0; row < 4; ++row) {
        const uint32_t source = state[static_cast<size_t>((c + kRowShift[row]) % kColumns)];
        mixed ^= kRoundTables[static_cast<size_t>(row)][RowByte(source, row)];
    }
    return mixed;
}

// The last round has no MixColumns: the substituted bytes of the shifted rows, plus the key.
uint32_t LastRoundColumn(const Columns& state, int c, uint32_t roundKey) {
    uint32_t column = 0;
    for (int row = 0; row < 4; ++row) {
        const uint32_t source = state[static_cast<size_t>((c + kRowShift[row]) % kColumns)];
        column |= static_cast<uint32_t>(kSBoxes.forward[RowByte(source, row)]) << (24 - 8 * row);
    }
    return column ^ roundKey;
}

void XorInto(Block& target, const uint8_t* other) {
    for (size_t i = 0; i < target.size(); ++i) target[i] ^= other[i];
}

}  // namespace

Rijndael256::Rijndael256(std::string_view key, std::string_view iv) {
    const Block keyBytes = FitTo32(key);
    const Block ivBytes = FitTo32(iv);
    std::copy(ivBytes.begin(), ivBytes.end(), iv_.begin());

    constexpr int totalWords = kColumns * (kRounds + 1);
    uint32_t words[totalWords];
    for (int i = 0; i < kKeyWords; ++i) {
        words[i] = static_cast<uint32_t>(keyBytes[static_cast<size_t>(4 * i)]) << 24 |
                   static_cast<uint32_t>(keyBytes[static_cast<size_t>(4 * i + 1)]) << 16 |
                   static_cast<uint32_t>(keyBytes[static_cast<size_t>(4 * i + 2)]) << 8 |
                   static_cast<uint32_t>(keyBytes[static_cast<size_t>(4 * i + 3)]);
    }
    uint8_t roundConstant = 0x01;
    for (int i = kKeyWords; i < totalWords; ++i) {
        uint32_t word = words[i - 1];
        if (i % kKeyWords == 0) {
            word = SubWord(RotWord(word)) ^ (static_cast<uint32_t>(roundConstant) << 24);
            roundConstant = TimesX(roundConstant);
        } else if (i % kKeyWords == 4) {
            word = SubWord(word);
        }
        words[i] = words[i - kKeyWords] ^ word;
    }
    for (int i = 0; i < totalWords; ++i) {
        roundKeys_[static_cast<size_t>(i / kColumns)][static_cast<size_t>(i % kColumns)] = words[i];
    }
}

void Rijndael256::EncryptBlock(const uint8_t in[32], uint8_t out[32]) const {
    Columns state;
    for (size_t c = 0; c < state.size(); ++c) {
        const uint8_t* bytes = in + 4 * c;
        state[c] = (static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
                    static_cast<uint32_t>(bytes[2]) << 8 | bytes[3]) ^
                   roundKeys_[0][c];
    }
    for (int round = 1; round < kRounds; ++round) {
        Columns next;
        for (int c = 0; c < kColumns; ++c)
            next[static_cast<size_t>(c)] = RoundColumn(
                state, c, roundKeys_[static_cast<size_t>(round)][static_cast<size_t>(c)]);
        state = next;
    }
    for (int c = 0; c < kColumns; ++c) {
        const uint32_t column =
            LastRoundColumn(state, c, roundKeys_[kRounds][static_cast<size_t>(c)]);
        for (int row = 0; row < 4; ++row)
            out[4 * c + row] = static_cast<uint8_t>(RowByte(column, row));
    }
}

void Rijndael256::DecryptBlock(const uint8_t in[32], uint8_t out[32]) const {
    Block state;
    std::memcpy(state.data(), in, state.size());
    AddRoundKey(state, roundKeys_[kRounds]);
    for (int round = kRounds - 1; round >= 0; --round) {
        InverseShiftRows(state);
        SubBytes(state, kSBoxes.inverse);
        AddRoundKey(state, roundKeys_[static_cast<size_t>(round)]);
        if (round != 0) InverseMixColumns(state);
    }
    std::memcpy(out, state.data(), state.size());
}

Bytes Rijndael256::EncryptCbc(const Bytes& plain) const {
    const size_t blocks = (plain.size() + kBlockBytes - 1) / kBlockBytes;
    Bytes cipher(blocks * kBlockBytes);
    Block chain = iv_;
    for (size_t b = 0; b < blocks; ++b) {
        const size_t offset = b * kBlockBytes;
        const size_t take = std::min<size_t>(kBlockBytes, plain.size() - offset);
        Block input{};  // the last block is zero-padded
        std::memcpy(input.data(), plain.data() + offset, take);
        XorInto(input, chain.data());
        EncryptBlock(input.data(), cipher.data() + offset);
        std::memcpy(chain.data(), cipher.data() + offset, kBlockBytes);
    }
    return cipher;
}

Bytes Rijndael256::DecryptCbc(const Bytes& cipher) const {
    if (cipher.size() % kBlockBytes != 0) {
        throw std::invalid_argument("cipher text is " + std::to_string(cipher.size()) +
                                    " bytes, not a whole number of 32-byte blocks");
    }
    Bytes plain(cipher.size());
    const uint8_t* previous = iv_.data();
    for (size_t offset = 0; offset < cipher.size(); offset += kBlockBytes) {
        Block output;
        DecryptBlock(cipher.data() + offset, output.data());
        XorInto(output, previous);
        std::memcpy(plain.data() + offset, output.data(), kBlockBytes);
        previous = cipher.data() + offset;
    }
    return plain;
}

std::string EncryptText(std::string_view key, std::string_view iv, std::string_view text) {
    const Bytes plain(text.begin(), text.end());
    return Base64Encode(Rijndael256(key, iv).EncryptCbc(plain));
}

std::string DecryptText(std::string_view key, std::string_view iv, std::string_view base64) {
    std::optional<Bytes> cipher = Base64Decode(base64);
    if (!cipher) throw std::invalid_argument("enciphered text is not valid Base64");
    const Bytes plain = Rijndael256(key, iv).DecryptCbc(*cipher);
    const auto end = std::find_if(plain.rbegin(), plain.rend(), [](uint8_t b) { return b != 0; });
    return std::string(plain.begin(), end.base());
}

}  // namespace gs
