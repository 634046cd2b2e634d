/*
 * Builds an identifier from two codes, a shifted time and three random numbers that depend only on
 * the seed.
 */
#include "online/DeviceId.h"

#include <fmt/format.h>

#include <random>

namespace gs::online {

std::string MakeDeviceIdCandidate(int languageCode, int platformCode, int64_t unixSeconds,
                                  uint64_t randomSeed) {
    constexpr int64_t kEightHours = 8 * 3600;
    std::mt19937_64 roll(randomSeed);
    std::uniform_int_distribution<int> small(0, 65534);
    std::uniform_int_distribution<int> large(0, 1999999999);
    // Drawn in separate statements because the evaluation order of function arguments is not
    // fixed, and the order decides which field gets which number.
    const int first = small(roll);
    const int second = small(roll);
    const int third = large(roll);
    return fmt::format("{:X}-{:X}-{:X}-{:X}-{:X}-{:X}", languageCode, platformCode, first,
                       unixSeconds - kEightHours, second, third);
}

}  // namespace gs::online
