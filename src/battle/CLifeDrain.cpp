#include "battle/CLifeDrain.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace gs {

void CLifeDrain::SetTarget(GameObject* _targetObj, const Decimal& _power, Vec3 _pivot) {
    targetObj = _targetObj;
    power = _power;
    pivot = _pivot;
    active = true;
}

// The approach is per frame, not per second: the orb arrives in the same number of frames at any
// game speed (and even while the game is frozen after a clear).
void CLifeDrain::Update() {
    if (!active) return;
    const GameObject* target = targetObj.Get();
    if (target == nullptr || !target->ActiveInHierarchy()) {
        Retire();
        return;
    }
    const Vec3 goal = target->Position() + pivot;
    const Vec3 at = Owner().Position();
    const Vec3 next = at + (goal - at) * kApproachShare;
    Owner().SetPosition(next);
    const Vec3 left = goal - next;
    if (std::sqrt(left.x * left.x + left.y * left.y + left.z * left.z) < kArriveDistance) End();
}

void CLifeDrain::End() {
    Retire();
    SendMessageTo(targetObj.Get(), kHeal, power);
}

void CLifeDrain::Retire() {
    active = false;
    CancelInvoke();
    Owner().SetActive(false);
}

}  // namespace gs
