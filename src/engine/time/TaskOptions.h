#pragma once
// Options and handle of a scheduled call (see Scheduler).
#include <cstdint>

namespace gs {

// Which clock a delayed call counts on: game time stops while the time scale is 0 and runs faster
// under a speed boost; unscaled time is real frame time.
enum class TimeBase : uint8_t { Game, Unscaled };

struct TaskOptions {
    TimeBase clock = TimeBase::Game;
    // Also cancel when the owning component is disabled or its object deactivated.
    bool cancelOnDisable = false;
};

// Identifies one scheduled call; the default value names none.
struct TaskId {
    uint64_t value = 0;
    friend constexpr bool operator==(TaskId, TaskId) = default;
};

}  // namespace gs
