/*
 * Cancelling raises the atomic flag that the worker polls, destroys the callback on the calling
 * thread and gives up this handle's share of the state.
 */
#include "engine/net/HttpHandle.h"

#include <utility>

#include "engine/net/HttpRequestState.h"

namespace gs {

HttpHandle::HttpHandle(std::shared_ptr<HttpRequestState> state) : state_(std::move(state)) {}

HttpHandle& HttpHandle::operator=(HttpHandle&& other) noexcept {
    // Without this test, moving a handle onto itself would cancel its own request.
    if (this != &other) {
        Cancel();
        state_ = std::move(other.state_);
    }
    return *this;
}

HttpHandle::~HttpHandle() { Cancel(); }

void HttpHandle::Cancel() {
    if (!state_) return;
    state_->cancelled.store(true);
    state_->callback = nullptr;
    state_.reset();
}

bool HttpHandle::Pending() const {
    return state_ && !state_->cancelled.load() && state_->callback != nullptr;
}

}  // namespace gs
