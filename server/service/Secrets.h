#pragma once
// Random ids and tokens, token hashes and password hashes (libsodium). Tokens are kept only as
// their SHA-256 hash, so a copy of the database cannot sign anyone in.
#include <cstddef>
#include <string>
#include <string_view>

namespace gs::cloud {

// `bytes` random bytes as lower-case hex.
std::string RandomHex(size_t bytes);
std::string TokenHash(std::string_view token);
// Argon2id in libsodium's string form; throws std::runtime_error when out of memory.
std::string HashPassword(std::string_view password, unsigned long long opsLimit,
                         size_t memoryBytes);
bool PasswordMatches(const std::string& hash, std::string_view password);

}  // namespace gs::cloud
