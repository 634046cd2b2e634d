#pragma once
// Where the battle's main camera is: the active scene object tagged "MainCamera" in the current
// World. Drops and floating numbers far above or below it are not shown.
#include <optional>

#include "engine/scene/Math.h"
#include "engine/scene/NameId.h"

namespace gs {

class MainCamera {
  public:
    static inline const NameId kTag{"MainCamera"};
    // How far from the camera's y something may be and still be shown.
    static constexpr float kShownHeight = 6;

    // The camera object's world position; nullopt when there is no such object.
    static std::optional<Vec3> Position();
    // True when a camera exists and `y` is more than kShownHeight away from its y.
    static bool IsOutOfView(float y);
};

}  // namespace gs
