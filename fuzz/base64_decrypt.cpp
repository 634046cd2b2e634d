// Base64 and the enciphered save text on arbitrary input: decoding never crashes, whatever decodes
// encodes back to the same bytes (one Base64 form per byte string), deciphering bad text only
// ever throws std::invalid_argument, and text without trailing zero bytes survives a round trip.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/util/Base64.h"
#include "engine/util/Rijndael.h"

namespace {

constexpr std::string_view kKey = "31415926535897932384626433832795";
constexpr std::string_view kIv = "27182818284590452353602874713526";

void Check(bool condition) {
    if (!condition) std::abort();
}

bool IsBase64Space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

void CheckDecode(std::string_view input) {
    const auto decoded = gs::Base64Decode(input);
    if (!decoded) return;
    std::string withoutSpace;
    for (char c : input) {
        if (!IsBase64Space(c)) withoutSpace += c;
    }
    Check(gs::Base64Encode(*decoded) == withoutSpace);
}

void CheckDecrypt(std::string_view input) {
    try {
        const std::string plain = gs::DecryptText(kKey, kIv, input);
        Check(plain.empty() || plain.back() != '\0');
    } catch (const std::invalid_argument&) {
        // Not Base64, or not whole blocks: the documented refusal.
    }
}

void CheckRoundTrip(std::string_view input) {
    std::string text(input);
    while (!text.empty() && text.back() == '\0') text.pop_back();
    const std::string cipher = gs::EncryptText(kKey, kIv, text);
    const size_t cipherBytes = (text.size() + 31) / 32 * 32;
    Check(cipher.size() == (cipherBytes + 2) / 3 * 4);
    Check(gs::DecryptText(kKey, kIv, cipher) == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    CheckDecode(input);
    CheckDecrypt(input);
    CheckRoundTrip(input);
    return 0;
}
