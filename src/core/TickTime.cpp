/*
 * Turns the system clock into local-time ticks and answers cool-down questions with them. The
 * three CCommon functions here read the time through TickTime::Now(), so a clock installed with
 * SetClock moves deadlines, readiness and remaining time together.
 */
#include "core/TickTime.h"

#include <chrono>
#include <ctime>

#include "core/CCommon.h"
#include "core/DecimalMath.h"

namespace gs {
namespace {

std::function<int64_t()>& Clock() {
    static std::function<int64_t()> clock;
    return clock;
}

// Offset of the local time zone from UTC at `unixSeconds`, in seconds.
int64_t LocalOffsetSeconds(std::time_t unixSeconds) {
    std::tm local{};
    // When the conversion fails, the offset is 0 and the local clock reads as UTC.
    if (localtime_r(&unixSeconds, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

const Decimal& TicksPerSecond() {
    static const Decimal ticks(TickTime::kTicksPerSecond);
    return ticks;
}

}  // namespace

int64_t TickTime::DeviceTicks() {
    using namespace std::chrono;
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    const int64_t unixTicks = duration_cast<nanoseconds>(sinceEpoch).count() / 100;
    const auto unixSeconds = static_cast<std::time_t>(duration_cast<seconds>(sinceEpoch).count());
    return kUnixEpochTicks + unixTicks + LocalOffsetSeconds(unixSeconds) * kTicksPerSecond;
}

Decimal TickTime::Now() { return Decimal(Clock() ? Clock()() : DeviceTicks()); }

void TickTime::SetClock(std::function<int64_t()> ticksNow) { Clock() = std::move(ticksNow); }

Decimal CCommon::GetNextTickTime(float second) {
    const Decimal span = Decimal::SaturatingMul(FloatToDecimal(second), TicksPerSecond());
    return Decimal::SaturatingAdd(TickTime::Now(), span);
}

bool CCommon::CanUseByTicks(const Decimal& ticks) {
    // Zero is usable at once. A deadline equal to the current tick still blocks here, although
    // GetLeftTimeFromTick already gives 0 for it; the next tick frees it.
    return ticks.IsZero() || ticks < TickTime::Now();
}

float CCommon::GetLeftTimeFromTick(const Decimal& tick) {
    const Decimal left = Decimal::SaturatingSub(tick, TickTime::Now());
    if (left.Sign() < 0) return 0;
    return (left / TicksPerSecond()).ToFloat();
}

}  // namespace gs
