#pragma once
// One SNTP query (SntpClient::Query with the net.ntp_* settings) on a thread of its own, so a
// silent server never holds up the caller. The result is posted to a main-thread queue and the
// callback runs when that queue is drained. Dropping the request (or Cancel) abandons it: the
// callback never runs, and the thread stops within a short slice of its wait.
#include <functional>
#include <memory>
#include <thread>

#include "engine/net/MainThreadQueue.h"
#include "engine/net/SntpClient.h"

namespace gs {

using SntpCallback = std::function<void(const NetResult<UnixMillis>&)>;

class SntpRequest {
  public:
    SntpRequest() = default;
    // Starts the query; Settings must be loaded.
    SntpRequest(MainThreadQueue& queue, SntpCallback onDone);
    SntpRequest(SntpRequest&& other) noexcept = default;
    // Cancels the query held so far.
    SntpRequest& operator=(SntpRequest&& other) noexcept;
    SntpRequest(const SntpRequest&) = delete;
    SntpRequest& operator=(const SntpRequest&) = delete;
    ~SntpRequest();

    void Cancel();
    // True from the start until the callback has run or the query was cancelled.
    bool Pending() const;

  private:
    struct State;
    std::shared_ptr<State> state_;
    std::jthread thread_;
};

}  // namespace gs
