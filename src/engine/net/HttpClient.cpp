/*
 * Fills in what a request leaves open and hands it to the worker thread. The convenience calls
 * build an HttpRequest and go through Send, which resolves the limits from Settings. Send then
 * creates one HttpRequestState, shared by the transfer that goes to the worker and the handle that
 * goes back to the caller, so cancelling the handle reaches the transfer.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/net/HttpRequestState.h"
#include "engine/net/HttpTransfer.h"
#include "engine/net/HttpWorker.h"
#include "engine/util/Settings.h"

namespace gs {

namespace {

std::chrono::milliseconds SettingMs(std::string_view key) {
    return std::chrono::milliseconds(Settings::Int(key));
}

}  // namespace

HttpClient::HttpClient(MainThreadQueue& queue) : worker_(std::make_unique<HttpWorker>(queue)) {}

// Defined here because the header only declares HttpWorker, and unique_ptr needs the complete type
// to delete it.
HttpClient::~HttpClient() = default;

HttpClient& HttpClient::Shared() {
    // The queue is created first, so it outlives the client at exit.
    static HttpClient client(MainThreadQueue::Main());
    return client;
}

HttpHandle HttpClient::Send(HttpRequest request, HttpCallback onDone) {
    // A negative time-out counts as unset, just like zero.
    if (request.timeout.count() <= 0) {
        request.timeout = SettingMs(request.downloadPath.empty() ? "net.http_timeout_ms"
                                                                 : "net.http_download_timeout_ms");
    }
    // Tests for unset, not for zero: an explicit limit of 0 must survive, as it asks for headers
    // only.
    if (!request.maxBodyBytes) {
        request.maxBodyBytes = static_cast<size_t>(Settings::Int("net.http_max_body_bytes"));
    }
    // Connecting may not outlast the whole request: a setting of 10000 ms with a request time-out
    // of 3000 ms gives 3000 ms.
    const auto connectTimeout = std::min(SettingMs("net.http_connect_timeout_ms"), request.timeout);
    auto state = std::make_shared<HttpRequestState>(std::move(onDone));
    worker_->Submit(std::make_unique<HttpTransfer>(std::move(request), connectTimeout, state));
    return HttpHandle(std::move(state));
}

HttpHandle HttpClient::Get(std::string url, HttpCallback onDone) {
    HttpRequest request;
    request.url = std::move(url);
    return Send(std::move(request), std::move(onDone));
}

HttpHandle HttpClient::Post(std::string url, std::string body, std::string contentType,
                            HttpCallback onDone) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.body = std::move(body);
    request.headers.emplace_back("Content-Type", std::move(contentType));
    return Send(std::move(request), std::move(onDone));
}

HttpHandle HttpClient::Download(std::string url, std::string path, HttpCallback onDone) {
    HttpRequest request;
    request.url = std::move(url);
    request.downloadPath = std::move(path);
    return Send(std::move(request), std::move(onDone));
}

}  // namespace gs
