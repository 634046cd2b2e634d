#pragma once
// The device's persistent random identifier.
#include <cstdint>
#include <string>

namespace gs::online {

// Six upper-case hexadecimal fields joined by "-": language and platform codes, a random number
// below 65535, the whole seconds since 1970-01-01 08:00:00 UTC, a random number below 65535 and
// one below 2000000000.
std::string MakeDeviceIdCandidate(int languageCode, int platformCode, int64_t unixSeconds,
                                  uint64_t randomSeed);

}  // namespace gs::online
