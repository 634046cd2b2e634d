#pragma once
// What an HTTP request asks for and what its continuation receives.
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/HttpHeaders.h"
#include "engine/net/NetResult.h"

namespace gs {

enum class HttpMethod { Get, Post, Delete };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    // http or https only; redirects are followed within those two.
    std::string url;
    // Extra request header fields; a name or value holding a line break is refused.
    std::vector<std::pair<std::string, std::string>> headers;
    // Sent with Post.
    std::string body;
    // When set, the response body is written to this file instead of the result: it appears
    // there (replacing an older file) only when the whole body arrived with a 2xx status.
    std::string downloadPath;
    // Whole-request limit; zero takes the setting (net.http_timeout_ms, or
    // net.http_download_timeout_ms for a download).
    std::chrono::milliseconds timeout{0};
    // Most body bytes taken (for a download, in the file); unset takes the setting
    // net.http_max_body_bytes. A longer body is an error, except with a limit of 0: then the
    // transfer stops once the final response's headers are read and succeeds with no body.
    std::optional<size_t> maxBodyBytes;
};

// A response of any status; a failed transfer (no connection, time-out, bad certificate, a
// download that did not finish with 2xx) is an error result instead.
struct HttpResponse {
    int status = 0;
    HttpHeaders headers;
    // Empty for a download.
    std::string body;
};

using HttpResult = NetResult<HttpResponse>;
// Runs on the main thread, from MainThreadQueue::Drain.
using HttpCallback = std::function<void(const HttpResult&)>;

}  // namespace gs
