/*
 * Polls the distance to the target from Update and, on the first frame that counts as arrived,
 * schedules the deactivation as a delayed task.
 */
#include "battle/CMoveAtoB.h"

#include <cmath>

#include "engine/resources/FieldVisitor.h"

namespace gs {

void CMoveAtoB::Fields(FieldVisitor& fields) {
    CBehaviour::Fields(fields);
    fields("targetObj", targetObj);
}

void CMoveAtoB::Update() {
    if (!active || !Arrived()) return;
    // Cleared before scheduling, so the frames of the delay return early instead of invoking the
    // task again.
    active = false;
    Invoke(kDoDisable, kRetireDelay, &CMoveAtoB::DoDisable, TaskOptions{.cancelOnDisable = true});
}

bool CMoveAtoB::Arrived() const {
    const GameObject* target = targetObj.Get();
    if (target == nullptr) return true;
    const Vec3 d = target->Position() - Owner().Position();
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < kArriveDistance;
}

void CMoveAtoB::DoDisable() { Owner().SetActive(false); }

}  // namespace gs
