#pragma once
// Owner's grip on a request in flight. Dropping it (or Cancel) aborts the transfer and makes
// sure its continuation never runs, so a screen that goes away is never called back.
#include <memory>

namespace gs {

struct HttpRequestState;

class HttpHandle {
  public:
    HttpHandle() = default;
    explicit HttpHandle(std::shared_ptr<HttpRequestState> state);
    HttpHandle(HttpHandle&& other) noexcept = default;
    // Cancels the request held so far.
    HttpHandle& operator=(HttpHandle&& other) noexcept;
    HttpHandle(const HttpHandle&) = delete;
    HttpHandle& operator=(const HttpHandle&) = delete;
    ~HttpHandle();

    void Cancel();
    // True from sending until the continuation has run or the request was cancelled.
    bool Pending() const;

  private:
    std::shared_ptr<HttpRequestState> state_;
};

}  // namespace gs
