#pragma once
// A box on the 2D plane for trigger contacts and point queries (see Physics2D).
// The box is `size` (scaled by the object's world scale) centred at `offset` in the object's
// local space; a rotated object uses the axis-aligned bounds of its rotated box.
// It takes part while enabled on an active object: SetEnabled(false) switches it off.
#include <cstdint>
#include <vector>

#include "engine/physics/Aabb.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace gs {

class BoxCollider2D final : public Component {
  public:
    Vec2 size{1, 1};
    Vec2 offset;
    // Contacts are reported for pairs where at least one side is a trigger.
    bool isTrigger = false;

    void Fields(FieldVisitor& fields) override;
    Aabb WorldBounds() const;
    // Colliders this one is in contact with (as of the last contact pass).
    size_t ContactCount() const { return contacts_.size(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Physics2D;

    struct Contact {
        BoxCollider2D* other = nullptr;
        uint64_t otherLife = 0;
        uint32_t seenPass = 0;   // the last contact pass that found the pair overlapping
        bool announced = false;  // this side got OnTriggerEnter for it
    };

    std::vector<Contact> contacts_;
    uint64_t life_ = 0;  // serial of the current enabled period; 0 while not taking part
    int32_t physicsSlot_ = -1;
    uint32_t proxy_ = 0;  // its number in the broad phase while taking part
};

}  // namespace gs
