#pragma once
// Argon2id hashing with a cap on how many hashes run at once: each takes the policy's memory
// (64 MiB by default), so a burst of sign-ins must queue rather than exhaust the machine.
#include <mutex>
#include <optional>
#include <semaphore>
#include <string>
#include <string_view>

#include "server/service/ServicePolicy.h"

namespace gs::cloud {

class PasswordHasher {
  public:
    explicit PasswordHasher(const ServicePolicy& policy);

    std::string Hash(std::string_view password);
    // A machine-made secret of full random strength (the embedded local account's) gains nothing
    // from stretching, so it is hashed at Argon2id's least cost instead of taking the policy's
    // memory (64 MiB at the first start of every game).
    static std::string HashRandomSecret(std::string_view secret);
    // False for a missing hash too, after the same work as a real check, so the time taken does
    // not tell an unknown name from a wrong password.
    bool Matches(const std::optional<std::string>& hash, std::string_view password);

  private:
    unsigned long long opsLimit_;
    size_t memoryBytes_;
    std::counting_semaphore<> slots_;
    std::once_flag decoyMade_;
    std::string decoy_;
};

}  // namespace gs::cloud
