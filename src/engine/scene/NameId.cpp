/*
 * Keeps one process-wide table that maps each distinct text to a number and back, guarded by a
 * mutex in both directions. Entry 0 is the empty name, matching a default NameId.
 */
#include "engine/scene/NameId.h"

#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace gs {
namespace {

// Texts live in a deque so views into them stay valid as the table grows.
struct NameTable {
    std::mutex mutex;
    std::deque<std::string> texts{std::string()};
    std::unordered_map<std::string_view, uint32_t> ids{{std::string_view(), 0}};
};

NameTable& Table() {
    static NameTable table;
    return table;
}

}  // namespace

NameId::NameId(std::string_view text) {
    NameTable& table = Table();
    std::lock_guard lock(table.mutex);
    if (auto found = table.ids.find(text); found != table.ids.end()) {
        id_ = found->second;
        return;
    }
    // The id is the text's index in the deque, so the first non-empty name gets 1.
    id_ = static_cast<uint32_t>(table.texts.size());
    const std::string& stored = table.texts.emplace_back(text);
    // The key must view the stored copy, since the caller's text may not outlive this call.
    table.ids.emplace(stored, id_);
}

std::string_view NameId::Text() const {
    NameTable& table = Table();
    std::lock_guard lock(table.mutex);
    return table.texts[id_];
}

}  // namespace gs
