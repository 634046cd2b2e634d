/*
 * Hashes and checks passwords while a semaphore limits how many of these run at once. Hash and
 * Matches wait for a slot; HashRandomSecret takes none, as its cost is small.
 */
#include "server/service/PasswordHasher.h"

#include "server/service/Secrets.h"

namespace gs::cloud {

namespace {

// libsodium's minimum Argon2id cost (crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN).
constexpr unsigned long long kLeastOpsLimit = 1;
constexpr size_t kLeastMemoryBytes = 8192;

// Holds one of the hasher's slots for as long as it lives.
class Slot {
  public:
    // Blocks until a slot is free. The destructor gives it back even when hashing throws.
    explicit Slot(std::counting_semaphore<>& slots) : slots_(slots) { slots_.acquire(); }
    ~Slot() { slots_.release(); }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

  private:
    std::counting_semaphore<>& slots_;
};

}  // namespace

PasswordHasher::PasswordHasher(const ServicePolicy& policy)
    : opsLimit_(policy.passwordOpsLimit),
      memoryBytes_(policy.passwordMemoryBytes),
      slots_(static_cast<std::ptrdiff_t>(policy.passwordConcurrency)) {}

std::string PasswordHasher::Hash(std::string_view password) {
    Slot slot(slots_);
    return HashPassword(password, opsLimit_, memoryBytes_);
}

std::string PasswordHasher::HashRandomSecret(std::string_view secret) {
    return HashPassword(secret, kLeastOpsLimit, kLeastMemoryBytes);
}

bool PasswordHasher::Matches(const std::optional<std::string>& hash, std::string_view password) {
    if (!hash) {
        // Must come before the slot below: Hash takes one itself, and with a concurrency of 1 it
        // would wait forever.
        std::call_once(decoyMade_, [this] { decoy_ = Hash(RandomHex(16)); });
    }
    Slot slot(slots_);
    // The comparison stands first so that `&&` cannot skip it when the hash is missing.
    return PasswordMatches(hash.value_or(decoy_), password) && hash.has_value();
}

}  // namespace gs::cloud
