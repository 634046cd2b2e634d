/*
 * Moves a factor between 0 and 1 by frame time, bends it through an easing curve and hands the
 * result to the subclass's Sample. Play sets the direction and the delay but keeps the current
 * factor, Update feeds Advance while the tween plays, and Jump stops it at a given factor without
 * running onFinished.
 */
#include "engine/ui/UITweener.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/FieldVisitor.h"
#include "engine/time/FrameTime.h"

namespace gs {

void UITweener::Fields(FieldVisitor& fields) {
    fields("duration", duration)("delay", delay)("style", style)("curve", curve);
    fields("ignoreTimeScale", ignoreTimeScale)("playOnEnable", playOnEnable);
}

float UITweener::Ease(Curve curve, float t) {
    switch (curve) {
        case Curve::EaseIn:
            return t * t;
        case Curve::EaseOut:
            return 1 - (1 - t) * (1 - t);
        case Curve::EaseInOut:
            return t * t * (3 - 2 * t);
        // Passes 1 before settling: at t = 0.5, u is -0.5 and the result is about 1.088.
        case Curve::BackOut: {
            constexpr float kOvershoot = 1.70158f;
            const float u = t - 1;
            return 1 + u * u * ((kOvershoot + 1) * u + kOvershoot);
        }
        case Curve::Linear:
            break;
    }
    return t;
}

void UITweener::Play(bool forward) {
    direction_ = forward ? 1.0f : -1.0f;
    delayLeft_ = std::max(delay, 0.0f);
    playing_ = true;
    // Shown at once where it stands, so a pop-up made visible this frame is not seen at its
    // layout size before the first step.
    Sample(Ease(curve, factor_));
}

void UITweener::Jump(float factor) {
    playing_ = false;
    factor_ = factor;
    Sample(Ease(curve, factor_));
}

void UITweener::OnEnable() {
    if (!playOnEnable) return;
    // Set before playing, because Play keeps the factor and samples it at once.
    factor_ = 0;
    PlayForward();
}

void UITweener::Update() {
    if (!playing_) return;
    const FrameTime& time = Time();
    Advance(ignoreTimeScale ? time.UnscaledDeltaTime() : time.DeltaTime());
}

void UITweener::Advance(float seconds) {
    if (delayLeft_ > 0) {
        delayLeft_ -= seconds;
        if (delayLeft_ > 0) return;
        // Time beyond the delay goes into movement: with 0.05 s left, a step of 0.08 s moves by
        // 0.03 s.
        seconds = -delayLeft_;
        delayLeft_ = 0;
    }
    // A duration of zero or less crosses the whole range in one step.
    factor_ += duration > 0 ? direction_ * seconds / duration : direction_;
    if (style == Style::Loop) {
        // Rounding down wraps reverse play as well: -0.25 becomes 0.75.
        factor_ -= std::floor(factor_);
    } else if (style == Style::PingPong) {
        if (factor_ > 1 || factor_ < 0) {
            // The excess is reflected: 1.2 on the way up becomes 0.8 on the way down. The clamp
            // catches a step so long that the reflected value leaves the range too.
            factor_ = std::clamp(factor_ > 1 ? 2 - factor_ : -factor_, 0.0f, 1.0f);
            direction_ = -direction_;
        }
    } else {
        // A hair of tolerance: steps that add up to the duration end on that frame.
        constexpr float kEndTolerance = 1e-5f;
        const bool reachedEnd =
            direction_ > 0 ? factor_ >= 1 - kEndTolerance : factor_ <= kEndTolerance;
        factor_ = reachedEnd ? (direction_ > 0 ? 1.0f : 0.0f) : std::clamp(factor_, 0.0f, 1.0f);
        if (reachedEnd) playing_ = false;
    }
    Sample(Ease(curve, factor_));
    // Runs last, once the end value is applied and playing_ is false, so a callback that plays the
    // tween again is not undone here.
    if (!playing_) onFinished.Invoke();
}

}  // namespace gs
