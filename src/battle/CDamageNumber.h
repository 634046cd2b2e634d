#pragma once
// One glyph of a floating number: it rises one unit per second and fades out over its one-second
// life, then goes back to the pool.
#include "battle/CBehaviour.h"

namespace gs {

class SpriteRenderer;

class CDamageNumber : public CBehaviour {
  public:
    static constexpr float kLifeTime = 1;
    static constexpr float kRiseSpeed = 1;  // world units per second

    float time = 0;  // seconds of life left
    SpriteRenderer* sr =
        nullptr;  // the glyph's sprite; the object's own when the template names none

    void Fields(FieldVisitor& fields) override;
    void SetColor(Color color) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace gs
