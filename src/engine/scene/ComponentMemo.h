#pragma once
// The first component of type T on each object of a list that changes little from one call to the
// next (a tag's objects, frame after frame). Looking a base type up by GetComponent costs a
// dynamic_cast per component; an object that was in the previous list, at or a few places after
// where the walk stands, keeps the component found for it then. The match is by handle, so an
// object destroyed since, whose slot or address another object took, is looked up afresh; an
// object without a T is looked up every time (a T may have been added to it since).
#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

template <class T>
class ComponentMemo {
  public:
    // Replaces `out` by the first T of each object (nullptr for an object without one).
    void Fill(std::span<GameObject* const> objects, std::vector<T*>& out) {
        out.clear();
        next_.clear();
        size_t cursor = 0;
        for (GameObject* object : objects) {
            const ObjectRef handle(object);
            T* component = Remembered(handle, cursor);
            if (component == nullptr) component = object->GetComponent<T>();
            out.push_back(component);
            next_.push_back({handle, component});
        }
        std::swap(last_, next_);
    }

  private:
    // How far past the walk's place in the previous list a match is looked for: the objects
    // that left the list since (a frame's deaths) are skipped that way.
    static constexpr size_t kLookAhead = 8;

    struct Entry {
        ObjectRef object;
        T* component = nullptr;
    };

    T* Remembered(const ObjectRef& handle, size_t& cursor) const {
        const size_t end = std::min(last_.size(), cursor + kLookAhead);
        for (size_t i = cursor; i < end; ++i) {
            if (last_[i].object == handle && last_[i].component != nullptr) {
                cursor = i + 1;
                return last_[i].component;
            }
        }
        return nullptr;
    }

    std::vector<Entry> last_;
    std::vector<Entry> next_;
};

}  // namespace gs
