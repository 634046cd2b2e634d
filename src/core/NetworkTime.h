#pragma once
// Network time by SNTP, the cross-check of the device clock when the game comes back to the
// foreground, and the device clock as the offline reward reads it.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/net/SntpRequest.h"

namespace gs {

using UtcMillis = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalMillis = std::chrono::local_time<std::chrono::milliseconds>;

// The device's clock: UTC now and the local zone's offset from UTC. Tests replace it.
class DeviceClock {
  public:
    static UtcMillis UtcNow();
    // Offset of the local zone from UTC at `at` (east positive).
    static std::chrono::seconds LocalOffset(UtcMillis at);
    static LocalMillis ToLocal(UtcMillis at);
    static LocalMillis LocalNow() { return ToLocal(UtcNow()); }

    // Empty functions restore the device's own clock and zone.
    static void Set(std::function<UtcMillis()> utcNow,
                    std::function<std::chrono::seconds(UtcMillis)> localOffset);
};

// "2024-03-01 12:00:00", for log lines.
std::string DateTimeText(LocalMillis time);

namespace NTP {

// The one SNTP query of the game (host, port and time-out from the net.ntp_* settings): blocking
// (InitTime, for tools) or off the main thread (Refresh, for the game).
class NetworkTime {
  public:
    // The single instance, made on first use (the creation is thread-safe).
    static NetworkTime& GetInstance();

    NetworkTime(const NetworkTime&) = delete;
    NetworkTime& operator=(const NetworkTime&) = delete;

    // Runs GetNetworkTime.
    LocalMillis InitTime() { return GetNetworkTime(); }
    // Network time in local time. When the query fails, the device's local time stands in for it
    // (and the device's UTC time is kept in InsteadLocalTime). Blocks up to the time-out.
    LocalMillis GetNetworkTime();
    // The same query on its own thread: the fields below are updated and `onDone` runs on the
    // main thread, when MainThreadQueue::Main() is drained. Dropping the request abandons it.
    [[nodiscard]] SntpRequest Refresh(std::function<void()> onDone);

    // Network time of the last query in local time (the device's after a failed one).
    LocalMillis initTime{};
    // Device local time at the last successful query; none before one succeeded.
    std::optional<LocalMillis> initLocalTime;
    // Whether the last query reached the server: only then do the two times above compare.
    bool lastQueryOk = false;
    // Device UTC time of the last failed query.
    static inline std::optional<UtcMillis> InsteadLocalTime;

  private:
    NetworkTime() = default;
    LocalMillis Apply(const NetResult<UnixMillis>& reply);
};

}  // namespace NTP
}  // namespace gs
