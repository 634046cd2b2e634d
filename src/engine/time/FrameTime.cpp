#include "engine/time/FrameTime.h"

#include <algorithm>

namespace gs {

void FrameTime::Advance(double unscaledSeconds) {
    const double delta = std::clamp(unscaledSeconds, 0.0, maximumDeltaTime_);
    smoothUnscaled_ = frameCount_ == 0 ? delta : smoothUnscaled_ + (delta - smoothUnscaled_) * kSmoothing;
    unscaledDelta_ = delta;
    const double scaled = delta * timeScale_;
    deltaTime_ = static_cast<float>(scaled);
    time_ += scaled;
    unscaledTime_ += delta;
    ++frameCount_;
}

}  // namespace gs
