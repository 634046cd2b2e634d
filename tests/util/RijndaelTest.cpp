/*
 * Checks Rijndael with 32-byte blocks at three levels: single blocks against published answers,
 * CBC over byte buffers, and the text functions that add Base64. Expected ciphertexts are fixed
 * strings, so a mistake that encryption and decryption share is still caught, which a round trip
 * alone would miss. The remaining tests cover padding, chaining, key and IV lengths, and the
 * errors for malformed input.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/util/Base64.h"
#include "engine/util/Rijndael.h"

namespace gs {
namespace {

// Reads two digits per byte, so "2b7e" gives 0x2b and 0x7e. A lone last digit is dropped, and
// std::stoi throws when a pair does not start with a hex digit.
Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(
            static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

// Copies by iterator range, so zero bytes inside a key survive; going through a C string would cut
// the key at the first one.
std::string AsText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Each field holds 64 hex digits, which is 32 bytes.
struct BlockVector {
    const char* key;
    const char* plain;
    const char* cipher;
};

// Published known answers for a 256-bit block with a 256-bit key: the worked example of the
// Rijndael proposal and the first variable-key and variable-text entries of the NESSIE set.
constexpr BlockVector kBlockVectors[] = {
    {"2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
     "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a"},
    {"8000000000000000000000000000000000000000000000000000000000000000",
     "0000000000000000000000000000000000000000000000000000000000000000",
     "e62abce069837b65309be4eda2c0e149fe56c07b7082d3287f592c4a4927a277"},
    {"4000000000000000000000000000000000000000000000000000000000000000",
     "0000000000000000000000000000000000000000000000000000000000000000",
     "1f00b4dd622c0b2951f25970b0ed47a65f513112daca242b5292ca314917bf94"},
    {"2000000000000000000000000000000000000000000000000000000000000000",
     "0000000000000000000000000000000000000000000000000000000000000000",
     "2aa9f4be159f9f8777561281c1cc4fcd7435e6e855e222426c309838abd5ffee"},
    {"1000000000000000000000000000000000000000000000000000000000000000",
     "0000000000000000000000000000000000000000000000000000000000000000",
     "b4adf28c3a85c337aa3150e3032b941aa49f12f911221dd91a62919cad447cfb"},
    {"0000000000000000000000000000000000000000000000000000000000000000",
     "8000000000000000000000000000000000000000000000000000000000000000",
     "159a08e46e616e6e9978502010daff922eb362e77dcaaf02eaeb7354eb8b8dba"},
    {"0000000000000000000000000000000000000000000000000000000000000000",
     "4000000000000000000000000000000000000000000000000000000000000000",
     "2756ddecd7558b198962f092d7ba3eef45d9e287380aab8e852658092aa9dfa1"},
    {"0000000000000000000000000000000000000000000000000000000000000000",
     "2000000000000000000000000000000000000000000000000000000000000000",
     "87b829fb7b0c16c408151d323fcb8b56ebc0573747d46c2b47bfd533ed3273c9"},
    {"0000000000000000000000000000000000000000000000000000000000000000",
     "1000000000000000000000000000000000000000000000000000000000000000",
     "db462eec713d4cc89607dca35c4fe6e8d618c8bdacd3dd1c0a1b14e6ca8c23c6"},
};

TEST(Rijndael256, BlockMatchesKnownAnswers) {
    for (const BlockVector& vector : kBlockVectors) {
        SCOPED_TRACE(vector.key);
        const Rijndael256 cipher(AsText(FromHex(vector.key)), std::string(32, '\0'));
        const Bytes plain = FromHex(vector.plain);
        const Bytes expected = FromHex(vector.cipher);
        // The block functions take bare pointers without a length, so the buffer must already have
        // room for a whole 32-byte block.
        Bytes out(32);
        cipher.EncryptBlock(plain.data(), out.data());
        EXPECT_EQ(out, expected);
        // Decrypts the published ciphertext instead of the result above, so a fault in encryption
        // does not also show up as a decryption failure.
        cipher.DecryptBlock(expected.data(), out.data());
        EXPECT_EQ(out, plain);
    }
}

// Key and IV are exactly 32 characters long, so neither filling nor cutting plays a part in the
// tests that use them.
constexpr std::string_view kKey = "12345678901234567890123456789012";
constexpr std::string_view kIv = "98765432109876543210987654321098";

// The base64 field covers whole blocks: the 5 bytes of "hello" are padded to 32, which Base64
// writes as 44 characters. Both fields are C strings, so a text with a zero byte cannot be listed
// here.
struct TextVector {
    const char* text;
    const char* base64;
};

// CBC with zero padding and Base64, as produced by .NET's RijndaelManaged (BlockSize 256,
// KeySize 256, CipherMode.CBC, PaddingMode.Zeros) with the key and IV above.
constexpr TextVector kTextVectors[] = {
    {"", ""},
    {"hello", "ELseI8RoBZHNZsxMgsraRpkY4q0c9drhwsNaEdZqwo4="},
    {"1 0 2 150.5 3 0 0 0 1", "sACWB3w++o19F4FsqfW3hcWT37MjsRRUGGEX1Eau3Zg="},
    // exactly one block: no extra padding block
    {"0123456789abcdef0123456789ABCDEF", "I19QY/hEhRekUyp48Q9ObdFEjOJSDbvPkA0F+9LYaIo="},
    // exactly two blocks
    {"0123456789abcdef0123456789ABCDEFfedcba9876543210FEDCBA9876543210",
     "I19QY/hEhRekUyp48Q9ObdFEjOJSDbvPkA0F+9LYaIqgqPXIg8bFArMu1oSi70oD6CNVwgAuWXqGsTEN99DMRA=="},
    // 80 bytes: three blocks, the last one padded
    {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30",
     "LzmA7tjLqQ069RwTzBlRHPn0YsFBDVlzavURkI8In9Gin0W7lsHw14ADaeFBP4MLqupphxDo4zvuE16H2TYtfmtUmEs0"
     "89ozZfm45lEntw6s97GYihFwGoVpW03XpoZs"},
    // UTF-8 beyond ASCII (41 bytes)
    {"\xe9\x87\x91\xe5\xb8\x81 \xd0\x97\xd0\xbe\xd0\xbb\xd0\xbe\xd1\x82\xd0\xbe Gold "
     "\xe0\xb8\x97\xe0\xb8\xad\xe0\xb8\x87 \xea\xb3\xa8\xeb\x93\x9c",
     "n+4jsULhKtgWOV4YbmW3W+wb7Grnv+azejQ6e3iko2sWExQnqJvf1cDuqjz1jwg+kCXSTwN8rQJf79l8Du+9xg=="},
};

TEST(Rijndael256, TextMatchesRuntimeAndRoundTrips) {
    for (const TextVector& vector : kTextVectors) {
        SCOPED_TRACE(vector.text);
        EXPECT_EQ(EncryptText(kKey, kIv, vector.text), vector.base64);
        // The round trip is exact because no listed text ends in a zero byte, which decryption
        // would strip along with the padding.
        EXPECT_EQ(DecryptText(kKey, kIv, vector.base64), vector.text);
    }
}

// The size pairs sit on both sides of the block boundary: 31 and 32 bytes give one block, 33 gives
// two, and empty input gives empty output. A full block gets no extra padding block.
TEST(Rijndael256, CbcPadsToWholeBlocksOnly) {
    const Rijndael256 cipher(kKey, kIv);
    for (const auto& [plainSize, cipherSize] :
         {std::pair<size_t, size_t>{0, 0}, {1, 32}, {31, 32}, {32, 32}, {33, 64}, {64, 64}}) {
        const Bytes plain(plainSize, 0x41);
        const Bytes encrypted = cipher.EncryptCbc(plain);
        EXPECT_EQ(encrypted.size(), cipherSize) << plainSize;
        Bytes expectedPlain = plain;
        // DecryptCbc works on bytes and leaves the padding in place, so 33 input bytes come back
        // as 64, the last 31 of them zero. Only DecryptText strips zeros.
        expectedPlain.resize(cipherSize, 0);
        EXPECT_EQ(cipher.DecryptCbc(encrypted), expectedPlain) << plainSize;
    }
}

TEST(Rijndael256, ChainsBlocksAndUsesTheIv) {
    const Bytes twoEqualBlocks(64, 0x5a);
    const Bytes encrypted = Rijndael256(kKey, kIv).EncryptCbc(twoEqualBlocks);
    // Compares the first 32 ciphertext bytes with the next 32. Without chaining, equal plaintext
    // blocks under one key would encrypt to equal halves.
    EXPECT_FALSE(std::equal(encrypted.begin(), encrypted.begin() + 32, encrypted.begin() + 32));
    // The key and plaintext are unchanged, so a difference can only come from the IV.
    EXPECT_NE(Rijndael256(kKey, "another iv").EncryptCbc(twoEqualBlocks), encrypted);
}

TEST(Rijndael256, ShortKeyIsZeroFilledAndLongIvIsCut) {
    // .NET refuses such lengths; this vector was made there with the zero-filled key and cut IV.
    constexpr std::string_view shortKey = "short key";
    constexpr std::string_view longIv = "an initialisation vector longer than 32 bytes";
    EXPECT_EQ(EncryptText(shortKey, longIv, "hello"),
              "EGnGVmGU54bkqPlRAd8KsrO7AjGWNTm2PcTrtb9wvvo=");
    // Spells out the adjustment by hand: the 9-character key gains 23 zero bytes and the
    // 45-character IV keeps its first 32. The result must equal the one from the unadjusted
    // values.
    std::string filledKey(shortKey);
    filledKey.resize(32, '\0');
    EXPECT_EQ(EncryptText(filledKey, longIv.substr(0, 32), "hello"),
              EncryptText(shortKey, longIv, "hello"));
    EXPECT_EQ(DecryptText(shortKey, longIv, EncryptText(shortKey, longIv, "hello")), "hello");
}

TEST(Rijndael256, DecryptStripsOnlyTrailingZeroBytes) {
    // The explicit length is needed because building the string from the literal alone would stop
    // at the embedded zero and leave just "a".
    const std::string inner("a\0b", 3);
    EXPECT_EQ(DecryptText(kKey, kIv, EncryptText(kKey, kIv, inner)), inner);
    // Zero padding cannot be told apart from zeros in the text itself, so "ab" followed by two
    // zeros comes back as "ab". Callers must not rely on trailing zero bytes surviving.
    const std::string trailing("ab\0\0", 4);
    EXPECT_EQ(DecryptText(kKey, kIv, EncryptText(kKey, kIv, trailing)), "ab");
}

TEST(Rijndael256, DecryptRejectsBadInput) {
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    EXPECT_THAT([] { DecryptText(kKey, kIv, "not base64!"); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("not valid Base64")));
    // This is valid Base64, so decoding succeeds and the input reaches the block-length check,
    // which is a separate error from the one above.
    const std::string partialBlock = Base64Encode(Bytes(31, 7));
    EXPECT_THAT([&] { DecryptText(kKey, kIv, partialBlock); },
                ThrowsMessage<std::invalid_argument>(
                    HasSubstr("31 bytes, not a whole number of 32-byte blocks")));
    // Calls the byte-level function directly to show that it checks the length itself: 33 is one
    // more than a whole block.
    EXPECT_THROW(Rijndael256(kKey, kIv).DecryptCbc(Bytes(33, 1)), std::invalid_argument);
}

}  // namespace
}  // namespace gs
