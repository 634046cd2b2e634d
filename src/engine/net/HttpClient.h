#pragma once
// Asynchronous HTTP over libcurl. Transfers run on the client's worker thread; each request's
// continuation is posted to the client's MainThreadQueue and runs when the game drains it.
// TLS peers are always verified. Failures arrive as error results, never as exceptions.
//
//     handle_ = HttpClient::Shared().Get(url, [this](const HttpResult& result) {
//         if (!result.Ok()) { Log::Write(result.Error()); return; }
//         Use(result.Value().headers.Find("Date"));
//     });
//
// Keep the handle while the owner lives: dropping it cancels the request.
#include <memory>
#include <string>

#include "engine/net/HttpHandle.h"
#include "engine/net/HttpTypes.h"
#include "engine/net/MainThreadQueue.h"

namespace gs {

class HttpWorker;

class HttpClient {
  public:
    explicit HttpClient(MainThreadQueue& queue);
    // Requests still in flight are aborted; their continuations never run.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The game's client, posting to MainThreadQueue::Main().
    static HttpClient& Shared();

    // Reads the time-out settings, so Settings must be loaded.
    [[nodiscard]] HttpHandle Send(HttpRequest request, HttpCallback onDone);
    [[nodiscard]] HttpHandle Get(std::string url, HttpCallback onDone);
    [[nodiscard]] HttpHandle Post(std::string url, std::string body, std::string contentType,
                                  HttpCallback onDone);
    // The result's body stays empty; the file at `path` is replaced only on a complete 2xx body.
    [[nodiscard]] HttpHandle Download(std::string url, std::string path, HttpCallback onDone);

  private:
    std::unique_ptr<HttpWorker> worker_;
};

}  // namespace gs
