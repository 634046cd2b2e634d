/*
 * Steers a bullet towards its target. Activation books the retirement; each frame Update first
 * retires the bullet if the target is gone, then turns curAngle part of the way to the wanted
 * heading and moves along it. Angles are relative to the facing, so direction enters both the
 * heading and the step.
 */
#include "battle/CGuideBullet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"
#include "engine/time/FrameTime.h"

namespace gs {
namespace {

constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

// x wrapped into [0, 360).
float WrapDegrees(float x) {
    const float wrapped = x - std::floor(x / 360.0f) * 360.0f;
    // For a tiny negative x the sum rounds to exactly 360, which lies outside the range.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

float CGuideBullet::LerpAngle(float a, float b, float t) {
    // From 350 to 10 the difference wraps to 20; from 10 to 350 it is 340 and becomes -20.
    float d = WrapDegrees(b - a);
    if (d > 180.0f) d -= 360.0f;
    return a + d * std::clamp(t, 0.0f, 1.0f);
}

float CGuideBullet::HeadingOf(float facing, float x, float y) {
    const float toward = std::atan2(y, x) * kDegreesPerRadian;
    // Facing left, a target straight to the left has atan2 180 and so heading 0.
    return WrapDegrees(facing > 0 ? toward : toward - 180.0f);
}

void CGuideBullet::OnEnable() {
    CBullet::OnEnable();
    Invoke(kRetireTask, kLifeTime, &CGuideBullet::Retire, TaskOptions{.cancelOnDisable = true});
}

void CGuideBullet::Retire() { Owner().SetActive(false); }

void CGuideBullet::Update() {
    const GameObject* target = targetObj.Get();
    if (target == nullptr || !target->ActiveInHierarchy()) {
        Retire();
        return;
    }
    const float dt = Time().DeltaTime();
    const Vec3 toTarget = target->Position() - Owner().Position();
    curAngle = LerpAngle(curAngle, HeadingOf(direction, toTarget.x, toTarget.y), dt * kTurnRate);
    Owner().SetLocalRotation(curAngle);
    const float radians = curAngle / kDegreesPerRadian;
    const float travel = dt * kFlightSpeed;
    MoveBy({direction * std::cos(radians) * travel, direction * std::sin(radians) * travel, 0});
}

}  // namespace gs
