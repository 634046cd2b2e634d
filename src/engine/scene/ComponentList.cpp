#include "engine/scene/ComponentList.h"

#include "engine/scene/Component.h"

namespace gs {

void ComponentList::Add(Component& component) {
    if (component.*slot_ >= 0) return;
    component.*slot_ = static_cast<int32_t>(items_.size());
    items_.push_back(&component);
}

// The entry becomes a hole that the end of the current (or next) walk closes, so the others keep
// their order; outside walks the holes are closed once they are half the list.
void ComponentList::Remove(Component& component) {
    const int32_t slot = component.*slot_;
    if (slot < 0) return;
    component.*slot_ = -1;
    items_[static_cast<size_t>(slot)] = nullptr;
    ++holes_;
    if (walking_ == 0 && holes_ * 2 > items_.size()) Compact();
}

void ComponentList::Compact() {
    if (holes_ == 0) return;
    size_t kept = 0;
    for (Component* component : items_) {
        if (component == nullptr) continue;
        component->*slot_ = static_cast<int32_t>(kept);
        items_[kept++] = component;
    }
    items_.resize(kept);
    holes_ = 0;
}

}  // namespace gs
