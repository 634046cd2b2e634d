#include "core/NetworkTime.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/net/SntpClient.h"
#include "engine/util/Log.h"

namespace gs {
namespace {

using namespace std::chrono;

struct ClockOverride {
    std::function<UtcMillis()> utcNow;
    std::function<seconds(UtcMillis)> localOffset;
};

ClockOverride& Override() {
    static ClockOverride clock;
    return clock;
}

seconds DeviceZoneOffset(UtcMillis at) {
    const auto unixSeconds =
        static_cast<std::time_t>(floor<seconds>(at).time_since_epoch().count());
    std::tm local{};
    // A failed lookup counts as offset zero, so local time then equals UTC.
    if (localtime_r(&unixSeconds, &local) == nullptr) return seconds(0);
    return seconds(local.tm_gmtoff);
}

}  // namespace

UtcMillis DeviceClock::UtcNow() {
    if (Override().utcNow) return Override().utcNow();
    return time_point_cast<milliseconds>(system_clock::now());
}

seconds DeviceClock::LocalOffset(UtcMillis at) {
    return Override().localOffset ? Override().localOffset(at) : DeviceZoneOffset(at);
}

LocalMillis DeviceClock::ToLocal(UtcMillis at) {
    return LocalMillis(at.time_since_epoch() + LocalOffset(at));
}

// Both functions are replaced together: passing just one puts the other back to the device's own.
void DeviceClock::Set(std::function<UtcMillis()> utcNow,
                      std::function<seconds(UtcMillis)> localOffset) {
    Override() = ClockOverride{std::move(utcNow), std::move(localOffset)};
}

std::string DateTimeText(LocalMillis time) {
    const auto day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(floor<seconds>(time - day));
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

namespace NTP {

NetworkTime& NetworkTime::GetInstance() {
    // A function-local static is created once, under the compiler's own lock.
    static NetworkTime instance;
    return instance;
}

LocalMillis NetworkTime::GetNetworkTime() { return Apply(SntpClient::Query()); }

SntpRequest NetworkTime::Refresh(std::function<void()> onDone) {
    return SntpRequest(MainThreadQueue::Main(),
                       [this, onDone = std::move(onDone)](const NetResult<UnixMillis>& reply) {
                           // Apply runs before the callback, so onDone already reads the new
                           // fields.
                           Apply(reply);
                           if (onDone) onDone();
                       });
}

LocalMillis NetworkTime::Apply(const NetResult<UnixMillis>& reply) {
    if (!reply.Ok()) {
        Log::Write("NTP query failed: " + reply.Error());
        // initLocalTime keeps its value from the last success here and no longer pairs with
        // initTime, so readers must test lastQueryOk first.
        InsteadLocalTime = DeviceClock::UtcNow();
        initTime = DeviceClock::ToLocal(*InsteadLocalTime);
        lastQueryOk = false;
        return initTime;
    }
    initTime = DeviceClock::ToLocal(reply.Value());
    // Read once the reply is in and converted by the same zone rule, so its difference from
    // initTime shows how far the device clock is off.
    initLocalTime = DeviceClock::LocalNow();
    lastQueryOk = true;
    Log::Write("NTP time: " + DateTimeText(initTime));
    return initTime;
}

}  // namespace NTP
}  // namespace gs
