#pragma once
// The cipher of the save record's enciphered copy: Rijndael with a 256-bit block and key, CBC,
// zero padding, Base64 text. The built-in key and vector are each the texts of two numbers joined
// ("save.aes_key" + "save.aes_key2", "save.aes_iv" + "save.aes_iv2" in the settings), read when
// the class is first used.
#include <string>
#include <string_view>

namespace gs {

class AES {
  public:
    static std::string encrypt(std::string_view clearText);
    // Throws std::invalid_argument for text that is not a Base64 cipher text of whole blocks.
    static std::string decrypt(std::string_view encryptText);

    static std::string EncryptRJ256(std::string_view pkey, std::string_view piv,
                                    std::string_view clearText);
    static std::string DecryptRJ256(std::string_view pkey, std::string_view piv,
                                    std::string_view encryptedText);
};

}  // namespace gs
