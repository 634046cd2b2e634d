/*
 * Binds the save cipher to its built-in key and vector: encrypt and decrypt pass the same pair
 * from BuiltIn to the RJ256 functions, which hand the work to the Rijndael helpers. A text comes
 * back only with the pair it was enciphered with.
 */
#include "core/AES.h"

#include "engine/util/Rijndael.h"
#include "engine/util/Settings.h"

namespace gs {
namespace {

struct CipherTexts {
    std::string key;
    std::string iv;
};

// The decimal texts are joined without separator or padding: 12 and 34 give "1234", and a part
// cannot keep leading zeros.
std::string JoinedSetting(std::string_view first, std::string_view second) {
    return std::to_string(Settings::Int(first)) + std::to_string(Settings::Int(second));
}

const CipherTexts& BuiltIn() {
    // Built once on first use, so a later settings change has no effect.
    static const CipherTexts texts{JoinedSetting("save.aes_key", "save.aes_key2"),
                                   JoinedSetting("save.aes_iv", "save.aes_iv2")};
    return texts;
}

}  // namespace

std::string AES::encrypt(std::string_view clearText) {
    return EncryptRJ256(BuiltIn().key, BuiltIn().iv, clearText);
}

std::string AES::decrypt(std::string_view encryptText) {
    return DecryptRJ256(BuiltIn().key, BuiltIn().iv, encryptText);
}

std::string AES::EncryptRJ256(std::string_view pkey, std::string_view piv,
                              std::string_view clearText) {
    return EncryptText(pkey, piv, clearText);
}

std::string AES::DecryptRJ256(std::string_view pkey, std::string_view piv,
                              std::string_view encryptedText) {
    return DecryptText(pkey, piv, encryptedText);
}

}  // namespace gs
