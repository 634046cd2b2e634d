#pragma once
// The service's limits, read once from the settings (cloud.*).
#include <cstddef>
#include <cstdint>

namespace gs::cloud {

// When a minor account may play: between two hours of the day (in the service's time zone) and
// for at most so many minutes from the first check of that day.
struct MinorHours {
    int64_t startHour = 0;
    int64_t endHour = 24;
    int64_t dailyMinutes = 0;
    int64_t utcOffsetMinutes = 0;
};

struct ServicePolicy {
    int64_t tokenLifetimeSeconds = 0;
    int64_t maxSaveBytes = 0;
    int64_t maxTextBytes = 0;
    int64_t maxNameLength = 0;
    int64_t minPasswordLength = 0;
    int64_t redeemLimit = 0;
    int64_t redeemWindowSeconds = 0;
    unsigned long long passwordOpsLimit = 0;
    size_t passwordMemoryBytes = 0;
    int64_t passwordConcurrency = 1;
    MinorHours minor;

    static ServicePolicy FromSettings();
};

}  // namespace gs::cloud
