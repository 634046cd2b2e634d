/*
 * Looks up the battle's camera anew on each call, by tag in the current world, and keeps nothing
 * between calls; the view test builds on that lookup.
 */
#include "battle/MainCamera.h"

#include <cmath>

#include "engine/scene/World.h"

namespace gs {

std::optional<Vec3> MainCamera::Position() {
    World* world = World::Current();
    if (world == nullptr) return std::nullopt;
    GameObject* camera = world->FindWithTag(kTag);
    if (camera == nullptr) return std::nullopt;
    return camera->Position();
}

bool MainCamera::IsOutOfView(float y) {
    const std::optional<Vec3> camera = Position();
    return camera.has_value() && std::fabs(camera->y - y) > kShownHeight;
}

}  // namespace gs
