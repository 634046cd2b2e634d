#pragma once
// The base of the battle's single-instance services (pool, effects, sounds, numbers, drops, tag
// cache). Each lives on a scene object of its own and stores itself in `instance` when it wakes;
// the pointer is cleared when that object is destroyed, so it never outlives its World.
// Instance() returns the stored one, or makes it on a new object at the scene root of the current
// World, so a battle (or a test) works without placing the services by hand.
#include <stdexcept>
#include <string>

#include "battle/CBehaviour.h"
#include "engine/scene/World.h"

namespace gs {

template <class T>
class CBattleService : public CBehaviour {
public:
    static inline T* instance = nullptr;

    static T& Instance() {
        if (instance != nullptr) return *instance;
        World* world = World::Current();
        if (world == nullptr) throw std::logic_error(std::string(T::kObjectName) + " needs a World");
        return world->CreateObject(std::string(T::kObjectName)).template AddComponent<T>();
    }

protected:
    void Awake() override { instance = static_cast<T*>(this); }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace gs
