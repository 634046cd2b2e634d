#include "engine/time/FrameTime.h"

#include <algorithm>

namespace gs {

void FrameTime::Advance(double unscaledSeconds) {
    const double delta = std::clamp(unscaledSeconds, 0.0, maximumDeltaTime_);
    // A frame of no length (the start-up step) leaves the average alone; the first frame with a
    // length starts it, so fixed steps are smoothed to exactly their length from the start.
    if (delta > 0) {
        smoothUnscaled_ =
            smoothUnscaled_ == 0 ? delta : smoothUnscaled_ + (delta - smoothUnscaled_) * kSmoothing;
    }
    unscaledDelta_ = delta;
    const double scaled = delta * timeScale_;
    deltaTime_ = static_cast<float>(scaled);
    time_ += scaled;
    unscaledTime_ += delta;
    ++frameCount_;
}

}  // namespace gs
