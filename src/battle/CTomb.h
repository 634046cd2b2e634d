#pragma once
// The grave a fallen soldier or hero leaves on its floor. It stands for 30 seconds, fading out
// over the last 10; a soldier's tomb can be revived by a hero skill, which brings a soldier of
// the same type back on the spot. Pooled: each activation starts a fresh 30 seconds.
#include "battle/CBehaviour.h"

namespace gs {

class SpriteRenderer;

class CTomb : public CBehaviour {
  public:
    static constexpr float kLifeTime = 30;
    static constexpr float kFadeTime = 10;

    float time = 0;    // seconds left standing
    int unitIdx = -1;  // the fallen soldier's row in CCommon::unit; -1 for heroes and summons
    int floor = 0;

    void SetUnitIdx(int idx) override { unitIdx = idx; }
    void SetFloor(int _floor) override { floor = _floor; }
    // Brings the fallen soldier back where the tomb stands and removes the tomb; nothing for a
    // hero's or a summon's tomb.
    void Revive();

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    SpriteRenderer* sr = nullptr;
};

}  // namespace gs
