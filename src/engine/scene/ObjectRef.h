#pragma once
// Weak handles to scene objects and components. A handle turns null once its object has been
// destroyed (at the end of the frame World::Destroy was called in), so game code can keep
// targets, pooled objects and "instance" lookups without dangling pointers. A handle must not
// outlive the World its object lived in. `->` and `*` are for handles known to be live: on an
// empty or dead one they throw std::logic_error instead of reading through a null pointer.
#include <cstdint>

#include "engine/scene/ObjectSlots.h"

namespace gs {

[[noreturn]] void ThrowDeadHandle(const char* kind);

class ObjectRef {
  public:
    ObjectRef() = default;
    ObjectRef(GameObject* object);  // NOLINT(google-explicit-constructor): refs read like pointers
    ObjectRef(GameObject& object) : ObjectRef(&object) {}  // NOLINT

    // The object, or nullptr when it was destroyed or the handle is empty.
    GameObject* Get() const {
        return slots_ == nullptr ? nullptr : ResolveSlot(*slots_, slot_, generation_);
    }
    explicit operator bool() const { return Get() != nullptr; }
    GameObject* operator->() const { return &Live(); }
    GameObject& operator*() const { return Live(); }
    friend bool operator==(const ObjectRef&, const ObjectRef&) = default;

  private:
    GameObject& Live() const {
        if (GameObject* object = Get()) return *object;
        ThrowDeadHandle("ObjectRef");
    }

    const ObjectSlots* slots_ = nullptr;  // the table of the World the object lives in
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// A component of a live object; null once its object is destroyed.
template <class T>
class ComponentRef {
  public:
    ComponentRef() = default;
    ComponentRef(T* component)  // NOLINT(google-explicit-constructor)
        : object_(component ? &component->Owner() : nullptr), component_(component) {}

    T* Get() const { return object_.Get() ? component_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &Live(); }
    T& operator*() const { return Live(); }
    friend bool operator==(const ComponentRef&, const ComponentRef&) = default;

  private:
    T& Live() const {
        if (T* component = Get()) return *component;
        ThrowDeadHandle("ComponentRef");
    }

    ObjectRef object_;
    T* component_ = nullptr;
};

}  // namespace gs
