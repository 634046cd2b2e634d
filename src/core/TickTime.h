#pragma once
// Tick time: a count of 100-nanosecond ticks since 00:00 on 1 January of year 1 (proleptic
// Gregorian calendar) on the device's local clock. Stored cool-downs are tick times, so a device
// clock set forward ends them early, as players of the game expect.
#include <cstdint>
#include <functional>

#include "engine/util/Decimal.h"

namespace gs {

class TickTime {
  public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    // Ticks from 0001-01-01 to 1970-01-01.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    // The current tick time of the local clock (or of the clock set below).
    static Decimal Now();
    // Replaces the clock, for tests and replays; an empty function restores the device clock.
    static void SetClock(std::function<int64_t()> ticksNow);
    // The device's local clock as ticks.
    static int64_t DeviceTicks();
};

}  // namespace gs
