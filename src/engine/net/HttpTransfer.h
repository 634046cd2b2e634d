#pragma once
// One request on the worker thread: its curl easy handle, the response being gathered and, for
// a download, the partial file that becomes the target only when the body is complete.
#include <curl/curl.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/HttpRequestState.h"
#include "engine/net/HttpTypes.h"

namespace gs {

class HttpTransfer {
  public:
    // connectTimeout bounds connecting; request.timeout (already resolved, non-zero) the whole.
    HttpTransfer(HttpRequest request, std::chrono::milliseconds connectTimeout,
                 std::shared_ptr<HttpRequestState> state);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Sets up the easy handle (and opens the partial file); an error when it cannot start.
    std::optional<NetError> Prepare();
    CURL* Easy() const { return easy_; }
    HttpRequestState& State() const { return *state_; }
    const std::shared_ptr<HttpRequestState>& SharedState() const { return state_; }
    // The result once curl reported the transfer done with `code`.
    HttpResult Finish(CURLcode code);

  private:
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

    bool IsDownload() const { return !request_.downloadPath.empty(); }
    size_t MaxBodyBytes() const { return request_.maxBodyBytes.value_or(0); }
    // At the blank line that ends a header block: whether this is the final response's, so a
    // headers-only request can stop here.
    bool IsFinalHeaderEnd(std::string_view line) const;
    // Takes a piece of the body into the result or the partial file; false to stop the transfer.
    bool TakeBody(std::string_view piece);
    std::string PartPath() const { return request_.downloadPath + ".part"; }
    std::optional<NetError> SetHeaders();
    std::optional<NetError> OpenPartFile();
    // Flushes the partial file to disk and moves it over the target.
    std::optional<NetError> CommitPartFile();
    void DiscardPartFile();

    HttpRequest request_;
    std::chrono::milliseconds connectTimeout_;
    std::shared_ptr<HttpRequestState> state_;
    CURL* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    std::FILE* partFile_ = nullptr;
    std::optional<std::string> writeError_;
    size_t bodyBytes_ = 0;
    bool stoppedAfterHeaders_ = false;
    HttpResponse response_;
    char curlError_[CURL_ERROR_SIZE] = {};
};

}  // namespace gs
