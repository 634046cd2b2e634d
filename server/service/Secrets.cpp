/*
 * Wraps the libsodium calls for random values, token hashes and password hashes, starting the
 * library before each use.
 */
#include "server/service/Secrets.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace gs::cloud {

namespace {

void EnsureSodium() {
    // A static local is initialised once, even with several threads arriving together.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("libsodium could not start");
}

std::string Hex(const unsigned char* bytes, size_t size) {
    // One extra character for the terminating zero that sodium_bin2hex writes, dropped again
    // below.
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes, size);
    hex.pop_back();
    return hex;
}

}  // namespace

std::string RandomHex(size_t bytes) {
    EnsureSodium();
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    return Hex(random.data(), random.size());
}

// Has no salt, so the same token gives the same hash and can be looked up by it.
std::string TokenHash(std::string_view token) {
    EnsureSodium();
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(token.data()), token.size());
    return Hex(digest, sizeof digest);
}

std::string HashPassword(std::string_view password, unsigned long long opsLimit,
                         size_t memoryBytes) {
    EnsureSodium();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), opsLimit, memoryBytes,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("password hashing ran out of memory");
    }
    // The string holds its own salt and costs, so PasswordMatches needs no policy and older hashes
    // still verify after the costs change.
    return hash;
}

bool PasswordMatches(const std::string& hash, std::string_view password) {
    EnsureSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace gs::cloud
