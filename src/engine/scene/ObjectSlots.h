#pragma once
// The World's table of object slots, visible to the handles: each slot holds its object (or none)
// and a generation that rises whenever the slot's object is destroyed, so a handle resolves with a
// bounds check and a compare, in line.
#include <cstdint>
#include <memory>
#include <vector>

namespace gs {

class GameObject;

struct ObjectSlot {
    std::unique_ptr<GameObject> object;
    uint32_t generation = 1;
};
using ObjectSlots = std::vector<ObjectSlot>;

// The slot's object while it still has the generation a handle saw, else nullptr.
inline GameObject* ResolveSlot(const ObjectSlots& slots, uint32_t slot, uint32_t generation) {
    if (slot >= slots.size() || slots[slot].generation != generation) return nullptr;
    return slots[slot].object.get();
}

}  // namespace gs
