#pragma once
// What the renderer draws for an object: a sprite by name, tinted, ordered. Plain data; the
// renderer reads every live one through World::Sprites() (a list kept as they are enabled and
// disabled) and draws them in sortingOrder, lower first, at the object's world transform moved by
// drawOffset. The offset is for looks only (a shake, a wobble): colliders and game code read the
// transform and never see it.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace gs {

class SpriteRenderer final : public Component {
  public:
    std::string sprite;  // sprite name, "" draws nothing
    Color color;
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    Vec2 drawOffset;  // world units added to where the sprite is drawn

    void Fields(FieldVisitor& fields) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class World;
    int32_t spriteSlot_ = -1;
};

}  // namespace gs
