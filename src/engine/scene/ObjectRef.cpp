#include "engine/scene/ObjectRef.h"

#include "engine/scene/World.h"

namespace gs {

ObjectRef::ObjectRef(GameObject* object) {
    if (object == nullptr) return;
    world_ = &object->GetWorld();
    slot_ = object->slot_;
    generation_ = world_->Generation(slot_);
}

GameObject* ObjectRef::Get() const { return world_ == nullptr ? nullptr : world_->Resolve(slot_, generation_); }

}  // namespace gs
