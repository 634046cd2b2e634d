#pragma once
// A list of pointers kept in the order they were added, with O(1) Add and Remove through the
// index each entry keeps of itself (the member `Slot`, -1 while not listed). A removal leaves a
// hole; the holes are closed, keeping the order, once they are half the list. So the order of the
// entries depends only on when each was added, never on which left before: a battle walked over
// it replays alike whatever ran earlier in the process.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gs {

template <class T, int32_t T::*Slot>
class OrderedSlotList {
  public:
    void Add(T& item) {
        if (item.*Slot >= 0) return;
        item.*Slot = static_cast<int32_t>(items_.size());
        items_.push_back(&item);
    }
    void Remove(T& item) {
        const int32_t slot = item.*Slot;
        if (slot < 0) return;
        item.*Slot = -1;
        items_[static_cast<size_t>(slot)] = nullptr;
        if (++holes_ * 2 > items_.size()) Compact();
    }

    size_t Size() const { return items_.size() - holes_; }
    T* Front() const {
        for (T* item : items_) {
            if (item != nullptr) return item;
        }
        return nullptr;
    }
    // Calls f on every entry, in order; f must not add or remove entries.
    template <class F>
    void ForEach(F&& f) const {
        for (T* item : items_) {
            if (item != nullptr) f(*item);
        }
    }

  private:
    void Compact() {
        size_t kept = 0;
        for (T* item : items_) {
            if (item == nullptr) continue;
            item->*Slot = static_cast<int32_t>(kept);
            items_[kept++] = item;
        }
        items_.resize(kept);
        holes_ = 0;
    }

    std::vector<T*> items_;
    size_t holes_ = 0;
};

}  // namespace gs
