#pragma once
// A list of callbacks a widget runs when something happens to it (a click, a finished tween, a
// submitted text). Screens add their handlers in code and keep the id to remove them again.
// Running the list is safe against callbacks that add or remove entries: it runs the callbacks
// present when it began, skipping those removed meanwhile.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace gs {

template <class... Args>
class UiCallbacks {
  public:
    using Callback = std::function<void(Args...)>;
    using Id = uint64_t;

    Id Add(Callback callback) {
        const Id id = nextId_++;
        entries_.push_back({id, std::move(callback)});
        return id;
    }
    void Remove(Id id) {
        std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
    }
    void Clear() { entries_.clear(); }
    size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    void Invoke(Args... args) const {
        if (entries_.empty()) return;
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& entry : snapshot) {
            if (Contains(entry.id)) entry.callback(args...);
        }
    }

  private:
    struct Entry {
        Id id;
        Callback callback;
    };
    bool Contains(Id id) const {
        for (const Entry& entry : entries_) {
            if (entry.id == id) return true;
        }
        return false;
    }

    std::vector<Entry> entries_;
    Id nextId_ = 1;
};

}  // namespace gs
