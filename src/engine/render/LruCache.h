#pragma once
// A map that forgets its least recently used entries once it holds more than a number of
// entries or a total cost (pixels, say). The entry just inserted is never the one dropped.
#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <utility>

namespace gs {

template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
  public:
    LruCache(std::size_t maxEntries, std::size_t maxCost)
        : maxEntries_(maxEntries < 1 ? 1 : maxEntries), maxCost_(maxCost) {}

    // The value, now the most recently used; nullptr when absent.
    Value* Find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, it->second);
        return &it->second->value;
    }

    Value& Insert(const Key& key, Value value, std::size_t cost) {
        if (auto it = index_.find(key); it != index_.end()) Erase(it->second);
        entries_.push_front({key, std::move(value), cost});
        index_.emplace(key, entries_.begin());
        cost_ += cost;
        while (entries_.size() > 1 && (entries_.size() > maxEntries_ || cost_ > maxCost_)) {
            Erase(std::prev(entries_.end()));
            ++evictions_;
        }
        return entries_.front().value;
    }

    void Clear() {
        index_.clear();
        entries_.clear();
        cost_ = 0;
    }
    std::size_t Size() const { return entries_.size(); }
    std::size_t Cost() const { return cost_; }
    uint64_t Evictions() const { return evictions_; }

  private:
    struct Entry {
        Key key;
        Value value;
        std::size_t cost;
    };
    using List = std::list<Entry>;
    void Erase(typename List::iterator it) {
        cost_ -= it->cost;
        index_.erase(it->key);
        entries_.erase(it);
    }

    std::size_t maxEntries_;
    std::size_t maxCost_;
    std::size_t cost_ = 0;
    uint64_t evictions_ = 0;
    List entries_;  // most recently used first
    std::unordered_map<Key, typename List::iterator, Hash> index_;
};

}  // namespace gs
