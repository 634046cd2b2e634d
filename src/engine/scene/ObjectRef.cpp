#include "engine/scene/ObjectRef.h"

#include <stdexcept>
#include <string>

#include "engine/scene/World.h"

namespace gs {

ObjectRef::ObjectRef(GameObject* object) {
    if (object == nullptr) return;
    world_ = &object->GetWorld();
    slot_ = object->slot_;
    generation_ = world_->Generation(slot_);
}

GameObject* ObjectRef::Get() const {
    return world_ == nullptr ? nullptr : world_->Resolve(slot_, generation_);
}

GameObject& ObjectRef::Live() const {
    if (GameObject* object = Get()) return *object;
    ThrowDeadHandle("ObjectRef");
}

void ThrowDeadHandle(const char* kind) {
    throw std::logic_error(std::string(kind) +
                           " used after its object was destroyed (or never set)");
}

}  // namespace gs
