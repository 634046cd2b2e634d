#pragma once
// One cloud drifting sideways behind the battle; past the edge it comes back on the other side
// at a new height and size. Every roll is a looks roll: clouds never touch the game's stream.
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace gs {

class CCloud : public Component {
  public:
    static constexpr float kEdgeX = 8.4f;
    static constexpr float kMaxY = 8;
    static constexpr float kDepth = -0.1f;
    static constexpr float kMinScale = 2;
    static constexpr float kMaxScale = 5;
    static constexpr float kSpeedPerScale = 0.1f;  // bigger clouds drift faster

    Vec3 position;
    int direction = 1;  // 1 moves left, 0 moves right
    float speed = 0;

    void Fields(FieldVisitor& fields) override;
    // One frame's drift by `seconds`, with the recycling at the edge.
    void Drift(float seconds);

  protected:
    void Start() override;
    void Update() override;

  private:
    void RandomScale();
    void Recycle();
};

}  // namespace gs
