#pragma once
// Rijndael with a 256-bit block and 256-bit key (not AES-256: the block is 32 bytes), CBC mode,
// zero padding, as the save record's enciphered copy uses.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gs {

using Bytes = std::vector<uint8_t>;

class Rijndael256 {
  public:
    // key and iv: 32 bytes each (shorter input is zero-filled, longer is cut).
    Rijndael256(std::string_view key, std::string_view iv);
    void EncryptBlock(const uint8_t in[32], uint8_t out[32]) const;
    void DecryptBlock(const uint8_t in[32], uint8_t out[32]) const;
    // CBC with zero padding to a whole block (empty input gives empty output).
    Bytes EncryptCbc(const Bytes& plain) const;
    // Input must be a whole number of blocks; throws std::invalid_argument otherwise.
    Bytes DecryptCbc(const Bytes& cipher) const;

  private:
    std::array<std::array<uint32_t, 8>, 15> roundKeys_{};
    std::array<uint8_t, 32> iv_{};
};

// Text helpers the save record uses: UTF-8 text -> cipher -> Base64, and back (trailing zero
// bytes of the padding removed). DecryptText throws std::invalid_argument on bad input.
std::string EncryptText(std::string_view key, std::string_view iv, std::string_view text);
std::string DecryptText(std::string_view key, std::string_view iv, std::string_view base64);

}  // namespace gs
