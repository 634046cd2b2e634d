// The SNTP reply reader on arbitrary datagrams: no crash, no overflow, and an accepted reply gives
// a time within the two NTP eras it understands.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/net/SntpClient.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto reply =
        gs::SntpClient::ReadReply(std::span(reinterpret_cast<const std::byte*>(data), size));
    if (!reply.Ok()) return 0;
    using std::chrono::years;
    const auto sinceEpoch = reply.Value().time_since_epoch();
    // Era 0 starts in 1900 and era 1 ends in 2104: 70 years before 1970 to 134 after.
    if (sinceEpoch < -std::chrono::duration_cast<std::chrono::milliseconds>(years(71)) ||
        sinceEpoch > std::chrono::duration_cast<std::chrono::milliseconds>(years(135))) {
        __builtin_trap();
    }
    return 0;
}
