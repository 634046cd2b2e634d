#pragma once
// Shared between a request's handle (main thread), its transfer (worker thread) and its posted
// continuation (main thread). Only the cancelled flag crosses threads.
#include <atomic>

#include "engine/net/HttpTypes.h"

namespace gs {

struct HttpRequestState {
    explicit HttpRequestState(HttpCallback onDone) : callback(std::move(onDone)) {}

    // Main thread: runs the callback once, unless cancelled meanwhile.
    void Complete(const HttpResult& result) {
        if (cancelled.load()) return;
        const HttpCallback run = std::move(callback);
        callback = nullptr;
        if (run) run(result);
    }

    std::atomic<bool> cancelled{false};
    // Touched on the main thread only, so whatever it captures is also destroyed there.
    HttpCallback callback;
};

}  // namespace gs
