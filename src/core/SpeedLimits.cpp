/*
 * Holds speed factors and stored timers to usable values. The two limits are read from the
 * settings on each call, so a changed setting applies at the next check.
 */
#include "core/SpeedLimits.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/util/Log.h"
#include "engine/util/NumberFormat.h"
#include "engine/util/Settings.h"

namespace gs {
namespace {

float SlowestSpeed() { return static_cast<float>(Settings::Float("game.speed_min")); }
float FastestSpeed() { return static_cast<float>(Settings::Float("game.speed_max")); }

}  // namespace

bool IsPlayableSpeed(float speed) {
    if (std::isfinite(speed) && speed >= SlowestSpeed() && speed <= FastestSpeed()) return true;
    Log::Write("game speed " + FloatToString(speed) + " refused: it must be from " +
               FloatToString(SlowestSpeed()) + " to " + FloatToString(FastestSpeed()));
    return false;
}

float BoundedSpeed(float speed) {
    // Not-a-number is replaced first, since clamp's comparisons would let it through. An infinite
    // speed ends at the nearer limit.
    return std::clamp(std::isnan(speed) ? kDefaultSpeedFactor : speed, SlowestSpeed(),
                      FastestSpeed());
}

float StoredSpeed(float stored) {
    // Records hold "never chosen" as 0, which reads as the default without a word.
    if (stored == 0) return kDefaultSpeedFactor;
    // With a range of 0.5 to 10, a stored 50 reads as 10, while -3 and infinity read as the
    // default 2.
    const float read =
        BoundedSpeed(std::isfinite(stored) && stored > 0 ? stored : kDefaultSpeedFactor);
    // Not-a-number differs from everything, so it is logged too.
    if (read != stored) {
        Log::Write("stored game speed " + FloatToString(stored) + " reads as " +
                   FloatToString(read));
    }
    return read;
}

float StoredSeconds(float stored, std::string_view name) {
    if (std::isfinite(stored) && stored >= 0) return stored;
    Log::Write("stored " + std::string(name) + " " + FloatToString(stored) + " reads as 0");
    return 0;
}

}  // namespace gs
