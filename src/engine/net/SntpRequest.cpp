#include "engine/net/SntpRequest.h"

#include <atomic>
#include <utility>

namespace gs {

// Shared by the request (main thread), its thread and the posted continuation (main thread).
// Only the cancelled flag crosses threads; the callback is touched on the main thread alone.
struct SntpRequest::State {
    explicit State(SntpCallback onDone) : callback(std::move(onDone)) {}

    void Complete(const NetResult<UnixMillis>& result) {
        if (cancelled.load()) return;
        const SntpCallback run = std::move(callback);
        callback = nullptr;
        if (run) run(result);
    }

    std::atomic<bool> cancelled{false};
    SntpCallback callback;
};

SntpRequest::SntpRequest(MainThreadQueue& queue, SntpCallback onDone)
    : state_(std::make_shared<State>(std::move(onDone))) {
    thread_ = std::jthread([&queue, state = state_](std::stop_token stop) {
        auto result = SntpClient::Query(std::move(stop));
        if (state->cancelled.load()) return;
        queue.Post([state, result = std::move(result)] { state->Complete(result); });
    });
}

SntpRequest& SntpRequest::operator=(SntpRequest&& other) noexcept {
    if (this != &other) {
        Cancel();
        state_ = std::move(other.state_);
        thread_ = std::move(other.thread_);
    }
    return *this;
}

SntpRequest::~SntpRequest() { Cancel(); }

void SntpRequest::Cancel() {
    if (state_) state_->cancelled = true;
    state_.reset();
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
}

bool SntpRequest::Pending() const {
    return state_ != nullptr && !state_->cancelled.load() && state_->callback != nullptr;
}

}  // namespace gs
