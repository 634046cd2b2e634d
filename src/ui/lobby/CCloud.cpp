/*
 * Moves a cloud by frame time and rerolls its height, size and speed when it crosses the edge.
 * Drift works on `position` and hands it to the object last, so a recycled cloud appears at its
 * new place in the same frame.
 */
#include "ui/lobby/CCloud.h"

#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameTime.h"
#include "engine/util/Random.h"

namespace gs {

void CCloud::Fields(FieldVisitor& fields) {
    fields("position", position)("direction", direction)("speed", speed);
}

void CCloud::Start() {
    Random& looks = Random::Looks();
    position = {looks.Range(-kEdgeX, kEdgeX), looks.Range(-kMaxY, kMaxY), kDepth};
    RandomScale();
    direction = 1;
    Owner().SetLocalPosition(position);
}

// Half the clouds are mirrored.
void CCloud::RandomScale() {
    Random& looks = Random::Looks();
    const float s = looks.Range(kMinScale, kMaxScale);
    const bool mirrored = looks.Value() < 0.5f;
    Owner().SetLocalScale({mirrored ? -s : s, s});
    // Scale 2 gives 0.2 units a second and scale 5 gives 0.5. The unmirrored `s` is used, so
    // mirroring does not reverse the drift.
    speed = kSpeedPerScale * s;
}

void CCloud::Update() { Drift(Time().SmoothDeltaTime()); }

void CCloud::Drift(float seconds) {
    const bool left = direction == 1;
    position.x += (left ? -speed : speed) * seconds;
    if (left ? position.x < -kEdgeX : position.x > kEdgeX) Recycle();
    Owner().SetLocalPosition(position);
}

void CCloud::Recycle() {
    position = {direction == 1 ? kEdgeX : -kEdgeX, Random::Looks().Range(-kMaxY, kMaxY), kDepth};
    RandomScale();
}

}  // namespace gs
