/*
 * Computes a collider's world-space bounds and enters it in the world's Physics2D for as long as
 * it is enabled.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>
#include <numbers>

#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace gs {

void BoxCollider2D::Fields(FieldVisitor& fields) {
    fields("size", size);
    fields("offset", offset);
    fields("isTrigger", isTrigger);
}

// Physics2D reuses the measured box until the transform version, size or offset changes, so the
// result must depend on nothing else.
Aabb BoxCollider2D::WorldBounds() const {
    const GameObject& object = Owner();
    const Vec3 center = object.TransformPoint({offset.x, offset.y, 0});
    const Vec2 scale = object.LossyScale();
    // A mirrored object has a negative scale; abs keeps min below max.
    float halfX = std::abs(size.x * scale.x) * 0.5f;
    float halfY = std::abs(size.y * scale.y) * 0.5f;
    if (const float degrees = object.Rotation(); degrees != 0) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const float c = std::abs(std::cos(radians));
        const float s = std::abs(std::sin(radians));
        // Half extents 2 and 1 turned by 90 degrees become 1 and 2. halfX is replaced last because
        // halfY still needs the old value.
        const float rotatedX = c * halfX + s * halfY;
        halfY = s * halfX + c * halfY;
        halfX = rotatedX;
    }
    return {center.x - halfX, center.y - halfY, center.x + halfX, center.y + halfY};
}

void BoxCollider2D::OnEnable() { GetWorld().Physics().Register(*this); }

void BoxCollider2D::OnDisable() { GetWorld().Physics().Unregister(*this); }

}  // namespace gs
