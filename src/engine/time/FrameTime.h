#pragma once
// Frame time of a World. World::Step advances it once at the start of every frame.
//
// Two ways to feed it: fixed step (tests, simulation, the console; every frame is exactly
// kFixedStep of unscaled time) or real time (the window passes the measured frame duration; a
// frame longer than MaximumDeltaTime counts as that long, so a hitch does not teleport units).
// Game time is unscaled time multiplied by the time scale; a scale of 0 freezes it.
#include <cmath>
#include <cstdint>

namespace gs {

class FrameTime {
  public:
    static constexpr double kFixedStep = 1.0 / 30.0;
    static constexpr double kDefaultMaximumDeltaTime = 1.0 / 3.0;

    // This frame's game time (unscaled × scale).
    float DeltaTime() const { return deltaTime_; }
    // A steadier per-frame delta: the smoothed unscaled frame time × the current scale. Equal to
    // DeltaTime in fixed step; follows a scale change at once.
    float SmoothDeltaTime() const { return static_cast<float>(smoothUnscaled_ * timeScale_); }
    float UnscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    // Game seconds since the world started (sum of DeltaTime) and real seconds likewise.
    double TimeSinceStart() const { return time_; }
    double UnscaledTimeSinceStart() const { return unscaledTime_; }
    // Frames stepped so far; the first frame is 1 during its own step.
    uint64_t FrameCount() const { return frameCount_; }

    float TimeScale() const { return timeScale_; }
    // Negative, infinite and non-number scales are treated as 0. Takes effect from the next frame's
    // DeltaTime; the smoothed delta follows at once.
    void SetTimeScale(float scale) {
        timeScale_ = scale > 0 && std::isfinite(scale) ? scale : 0.0f;
    }

    double MaximumDeltaTime() const { return maximumDeltaTime_; }
    void SetMaximumDeltaTime(double seconds) { maximumDeltaTime_ = seconds; }

    // Starts a frame of the given real duration (clamped to [0, MaximumDeltaTime]).
    void Advance(double unscaledSeconds);

  private:
    static constexpr double kSmoothing = 0.2;

    float timeScale_ = 1;
    float deltaTime_ = 0;
    double unscaledDelta_ = 0;
    double smoothUnscaled_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double maximumDeltaTime_ = kDefaultMaximumDeltaTime;
    uint64_t frameCount_ = 0;
};

}  // namespace gs
