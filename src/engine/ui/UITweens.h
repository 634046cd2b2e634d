#pragma once
// The two tweens screens use: a slide (local position) and a grow (local scale).
#include "engine/scene/Math.h"
#include "engine/ui/UITweener.h"

namespace gs {

class UITweenPosition : public UITweener {
  public:
    Vec3 from;
    Vec3 to;

    void Fields(FieldVisitor& fields) override;

  protected:
    void Sample(float eased) override;
};

class UITweenScale : public UITweener {
  public:
    Vec2 from{1, 1};
    Vec2 to{1, 1};

    void Fields(FieldVisitor& fields) override;

  protected:
    void Sample(float eased) override;
};

}  // namespace gs
