#pragma once
// The minor-protection answer for one account: 500 may play, 1030 outside the allowed hours or
// over the day's quota, 9002 real-name verification missing (the kit's own result codes).
#include <cstdint>
#include <functional>

#include "server/service/ServicePolicy.h"
#include "server/store/CloudStore.h"

namespace gs::cloud {

inline constexpr int kPlayAllowed = 500;
inline constexpr int kPlayOutsideLimits = 1030;
inline constexpr int kPlayUnverified = 9002;

// `firstSeenToday(day)` records and returns when the account was first checked on that day (the
// day counted in the policy's time zone); it is asked only inside the allowed hours.
int PlayCheckCode(const UserRecord& user, const MinorHours& hours, int64_t now,
                  const std::function<int64_t(int64_t day)>& firstSeenToday);

}  // namespace gs::cloud
