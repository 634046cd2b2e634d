#pragma once
// The range the game's speed factors are held to (settings game.speed_min and game.speed_max) and
// the checks a speed factor or a boost timer read back from a save record passes, so a stored or
// typed value can neither stop the battle nor run it so fast that a frame never ends.
#include <string_view>

namespace gs {

// The speed boost's factor when none was ever chosen, or when a stored one cannot be used.
inline constexpr float kDefaultSpeedFactor = 2;

// True for a finite factor within the range; a refused factor is logged.
bool IsPlayableSpeed(float speed);
// The factor the battle runs at for `speed`: held to the range, the default when not a number.
float BoundedSpeed(float speed);
// A factor read from a save record: 0 or less, not a number or infinite reads as the default;
// a factor outside the range is held to it (the default too). Every change but 0 → default is
// logged.
float StoredSpeed(float stored);
// A timer (seconds left) read from a save record: a negative, non-number or infinite value reads
// as 0 with a log line naming the timer.
float StoredSeconds(float stored, std::string_view name);

}  // namespace gs
