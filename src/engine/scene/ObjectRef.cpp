/*
 * Builds handles from an object's slot and that slot's current generation, and reports the use of
 * dead ones.
 */
#include "engine/scene/ObjectRef.h"

#include <stdexcept>
#include <string>

#include "engine/scene/World.h"

namespace gs {

ObjectRef::ObjectRef(GameObject* object) {
    if (object == nullptr) return;
    slots_ = &object->GetWorld().slots_;
    slot_ = object->slot_;
    // Destroying the object raises the slot's generation, so this copy stops matching.
    generation_ = (*slots_)[slot_].generation;
}

void ThrowDeadHandle(const char* kind) {
    throw std::logic_error(std::string(kind) +
                           " used after its object was destroyed (or never set)");
}

}  // namespace gs
