/*
 * Decides whether an account may play now, from its flags, the local hour and the time since the
 * day's first check.
 */
#include "server/service/PlayCheck.h"

namespace gs::cloud {

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kSecondsPerHour = 3600;

// Rounds down for times before 1970 too: -1 / 86400 is 0, but the day is -1.
int64_t FloorDiv(int64_t value, int64_t divisor) {
    const int64_t quotient = value / divisor;
    return (value % divisor < 0) ? quotient - 1 : quotient;
}

}  // namespace

int PlayCheckCode(const UserRecord& user, const MinorHours& hours, int64_t now,
                  const std::function<int64_t(int64_t day)>& firstSeenToday) {
    if (!user.verified) return kPlayUnverified;
    if (!user.minor) return kPlayAllowed;
    const int64_t local = now + hours.utcOffsetMinutes * 60;
    const int64_t day = FloorDiv(local, kSecondsPerDay);
    const int64_t hour = (local - day * kSecondsPerDay) / kSecondsPerHour;
    // The end hour is excluded: 20 to 21 admits 20:59 but not 21:00.
    if (hour < hours.startHour || hour >= hours.endHour) return kPlayOutsideLimits;
    const int64_t played = now - firstSeenToday(day);
    return played < hours.dailyMinutes * 60 ? kPlayAllowed : kPlayOutsideLimits;
}

}  // namespace gs::cloud
