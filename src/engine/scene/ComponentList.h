#pragma once
// A per-frame call list of components (the Update list, the LateUpdate list, the Start queue).
// Add and Remove are O(1) through a slot index kept on the component; both are safe while the list
// is being walked: a removed entry is skipped, an added one waits for the next walk. A removal
// leaves a hole, closed at the end of a walk. Entries keep the order they were added in, so the
// order of calls depends only on which components are live, never on which left before (replays
// of a battle do not depend on what ran earlier in the process). A frame allocates nothing.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gs {

class Component;

class ComponentList {
  public:
    // `slot` is the member of Component that stores the entry's index in this list.
    explicit ComponentList(int32_t Component::*slot) : slot_(slot) {}

    void Add(Component& component);
    void Remove(Component& component);
    size_t Size() const { return items_.size() - holes_; }

    // Calls f on every entry present when the walk began and still present when reached.
    template <class F>
    void ForEach(F&& f) {
        Walk walk(*this);
        const size_t count = items_.size();
        for (size_t i = 0; i < count; ++i) {
            if (Component* component = items_[i]) f(*component);
        }
    }
    // Takes entries one by one from the front until the list is empty, including entries added
    // while draining (the Start queue: a component enabled inside a Start still starts this frame).
    template <class F>
    void Drain(F&& f) {
        Walk walk(*this);
        for (size_t i = 0; i < items_.size(); ++i) {
            if (Component* component = items_[i]) {
                Remove(*component);
                f(*component);
            }
        }
    }

  private:
    struct Walk {
        explicit Walk(ComponentList& walked) : list(walked) { ++list.walking_; }
        ~Walk() {
            if (--list.walking_ == 0) list.Compact();
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ComponentList& list;
    };
    void Compact();

    int32_t Component::*slot_;
    std::vector<Component*> items_;
    size_t holes_ = 0;
    int walking_ = 0;
};

}  // namespace gs
