#pragma once
// UITweener: moves a value from `from` to `to` over `duration` seconds along a curve; the
// subclasses say which value (UITweenPosition, UITweenScale). The tween keeps a factor from 0
// (at `from`) to 1 (at `to`): PlayForward runs it towards 1, PlayReverse back towards 0, each from
// wherever it is, so a pop-up closed half-way shrinks back from where it got to. A one-shot tween
// stops at the end and runs onFinished (also when played in reverse); a loop starts over, a
// ping-pong turns round, and neither finishes.
//
// UI tweens count real (unscaled) time by default, so screens animate while the game is frozen
// (time scale 0); ignoreTimeScale off makes them follow game time.
#include "engine/scene/Component.h"
#include "engine/ui/UiCallbacks.h"

namespace gs {

class UITweener : public Component {
  public:
    // Field numbers in layouts.
    enum class Style : int { Once = 0, Loop = 1, PingPong = 2 };
    enum class Curve : int { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3, BackOut = 4 };

    float duration = 0.3f;
    float delay = 0;  // seconds waited at every play before moving
    Style style = Style::Once;
    Curve curve = Curve::Linear;
    bool ignoreTimeScale = true;
    bool playOnEnable = false;  // start from the beginning each time the object is shown
    UiCallbacks<> onFinished;

    void Fields(FieldVisitor& fields) override;

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // Stops and jumps to the start (factor 0).
    void ResetToBeginning() { Jump(0); }
    // Stops and jumps to the end (factor 1).
    void Finish() { Jump(1); }

    bool IsPlaying() const { return playing_; }
    bool Forward() const { return direction_ > 0; }
    float Factor() const { return factor_; }
    // The curve applied to a factor (0..1); BackOut overshoots a little before settling.
    static float Ease(Curve curve, float factor);

  protected:
    void OnEnable() override;
    void Update() override;
    // Applies the value at an eased factor.
    virtual void Sample(float eased) = 0;

  private:
    void Jump(float factor);
    void Advance(float seconds);

    float factor_ = 0;
    float direction_ = 1;
    float delayLeft_ = 0;
    bool playing_ = false;
};

}  // namespace gs
