/*
 * Checks stored totals against limits read from the settings on each call. Both ends are allowed:
 * with a limit of 1000, 0 and 1000 pass, while -1 and 1001 fail.
 */
#include "online/Plausibility.h"

#include "engine/util/Settings.h"

namespace gs::online {
namespace {

bool Within(long long value, const char* limitKey) {
    return value >= 0 && value <= Settings::Int(limitKey);
}

}  // namespace

bool PlausibleDollars(long long dollars) { return Within(dollars, "online.max_plausible_dollar"); }
bool PlausibleGems(long long gems) { return Within(gems, "online.max_plausible_gems"); }
bool PlausibleMedals(long long medals) { return Within(medals, "online.max_plausible_medals"); }

}  // namespace gs::online
