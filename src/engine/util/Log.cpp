#include "engine/util/Log.h"

#include <cstdio>
#include <mutex>

namespace gs {

namespace {

// Lines may come from network threads before their continuation reaches the main thread, so
// everything is behind one lock; the echo is written under it too so lines never interleave.
struct LogStore {
    std::mutex mutex;
    std::vector<std::string> lines;
    size_t firstUntaken = 0;
    bool echo = false;
};

// The newest lines kept in memory; a failure logged every frame of a long session must not grow
// memory without bound. Older lines are dropped (from the untaken ones too, oldest first).
constexpr size_t kKeptLines = 20000;

void DropOldest(LogStore& store) {
    const size_t excess = store.lines.size() - kKeptLines / 2;
    store.lines.erase(store.lines.begin(),
                      store.lines.begin() + static_cast<std::ptrdiff_t>(excess));
    store.firstUntaken = store.firstUntaken > excess ? store.firstUntaken - excess : 0;
}

LogStore& Store() {
    static LogStore store;
    return store;
}

}  // namespace

void Log::Write(std::string_view line) {
    LogStore& store = Store();
    const std::lock_guard lock(store.mutex);
    store.lines.emplace_back(line);
    if (store.lines.size() > kKeptLines) DropOldest(store);
    if (store.echo) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
}

std::vector<std::string> Log::Take() {
    LogStore& store = Store();
    const std::lock_guard lock(store.mutex);
    const auto first = store.lines.begin() + static_cast<std::ptrdiff_t>(store.firstUntaken);
    std::vector<std::string> taken(first, store.lines.end());
    store.firstUntaken = store.lines.size();
    return taken;
}

std::vector<std::string> Log::All() {
    LogStore& store = Store();
    const std::lock_guard lock(store.mutex);
    return store.lines;
}

void Log::Clear() {
    LogStore& store = Store();
    const std::lock_guard lock(store.mutex);
    store.lines.clear();
    store.firstUntaken = 0;
}

void Log::SetEcho(bool echo) {
    LogStore& store = Store();
    const std::lock_guard lock(store.mutex);
    store.echo = echo;
}

}  // namespace gs
