#pragma once
// Network time from the Date header of a web response: an asynchronous GET of the address in
// the setting net.web_time_url, read on the main thread when the queue is drained.
#include <chrono>
#include <functional>
#include <string>

#include "engine/net/HttpClient.h"

namespace gs {

struct WebTimeReading {
    enum class Outcome {
        RequestFailed,  // no response (no network, time-out, bad certificate)
        NoDateHeader,   // a response without a "Date" field
        Unparsable,     // a Date field that FormattingGMT does not accept
        Read,
    };
    Outcome outcome = Outcome::RequestFailed;
    // Why it failed, for the log.
    std::string error;
    // The Date field as received (empty without one).
    std::string dateHeader;
    // The server's time in UTC, when Read.
    std::chrono::sys_seconds time{};
};

using WebTimeCallback = std::function<void(const WebTimeReading&)>;

class WebTime {
  public:
    // The address is read now; the callback runs on the main thread, unless the handle is
    // dropped first.
    [[nodiscard]] static HttpHandle Fetch(HttpClient& client, WebTimeCallback onDone);
};

}  // namespace gs
