#pragma once
// Weak handles to scene objects and components. A handle turns null once its object has been
// destroyed (at the end of the frame World::Destroy was called in), so game code can keep
// targets, pooled objects and "instance" lookups without dangling pointers. A handle must not
// outlive the World its object lived in.
#include <cstdint>

namespace gs {

class GameObject;
class World;

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(GameObject* object);  // NOLINT(google-explicit-constructor): refs read like pointers
    ObjectRef(GameObject& object) : ObjectRef(&object) {}  // NOLINT

    // The object, or nullptr when it was destroyed or the handle is empty.
    GameObject* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    GameObject* operator->() const { return Get(); }
    GameObject& operator*() const { return *Get(); }
    friend bool operator==(const ObjectRef&, const ObjectRef&) = default;

private:
    World* world_ = nullptr;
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
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    friend bool operator==(const ComponentRef&, const ComponentRef&) = default;

private:
    ObjectRef object_;
    T* component_ = nullptr;
};

}  // namespace gs
