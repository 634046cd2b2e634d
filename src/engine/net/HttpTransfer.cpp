/*
 * Carries one request through libcurl, from option setup to a result. Prepare must succeed before
 * the handle is driven; curl then calls OnHeader, OnBody and OnProgress with this object as their
 * context, and Finish turns curl's code and the gathered state into a response or an error.
 * Callbacks can only tell curl to stop, so they leave the reason in writeError_ or
 * stoppedAfterHeaders_ for Finish to read. A download writes to the part file, which ends either
 * committed over the target or discarded.
 */
#include "engine/net/HttpTransfer.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace gs {

namespace {

// Applies options in turn and keeps the first failure.
class EasyOptions {
  public:
    explicit EasyOptions(CURL* easy) : easy_(easy) {}

    // curl_easy_setopt is variadic and converts nothing, so T must be the type the option expects;
    // hence the 1L literals and the casts to long and curl_off_t.
    template <class T>
    EasyOptions& Set(CURLoption option, T value) {
        if (code_ == CURLE_OK) code_ = curl_easy_setopt(easy_, option, value);
        return *this;
    }
    CURLcode Code() const { return code_; }

  private:
    CURL* easy_;
    CURLcode code_ = CURLE_OK;
};

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != text.npos; }

bool IsValidHeaderName(std::string_view name) {
    return !name.empty() && !HasLineBreak(name) && name.find_first_of(": \t") == name.npos;
}

// Call it straight after the failing call, before another library call can change errno.
std::string ErrnoText() { return std::error_code(errno, std::generic_category()).message(); }

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request, std::chrono::milliseconds connectTimeout,
                           std::shared_ptr<HttpRequestState> state)
    : request_(std::move(request)), connectTimeout_(connectTimeout), state_(std::move(state)) {}

// Also works after a Prepare that stopped halfway, since each member is null until acquired. The
// easy handle must already be off the multi handle, which the worker sees to.
HttpTransfer::~HttpTransfer() {
    DiscardPartFile();
    curl_slist_free_all(headerList_);
    if (easy_ != nullptr) curl_easy_cleanup(easy_);
}

std::optional<NetError> HttpTransfer::Prepare() {
    easy_ = curl_easy_init();
    if (easy_ == nullptr) return NetError{"cannot create a curl handle"};
    if (auto error = SetHeaders()) return error;

    EasyOptions options(easy_);
    // curl keeps the addresses of this object, its error buffer and its header list, so all three
    // must stay in place until the transfer ends. NOSIGNAL keeps curl from using signals in a
    // threaded program, and NOPROGRESS 0 turns on OnProgress, through which a cancel takes effect.
    options.Set(CURLOPT_URL, request_.url.c_str())
        .Set(CURLOPT_PROTOCOLS_STR, "http,https")
        .Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https")
        .Set(CURLOPT_FOLLOWLOCATION, 1L)
        .Set(CURLOPT_MAXREDIRS, 5L)
        .Set(CURLOPT_SSL_VERIFYPEER, 1L)
        .Set(CURLOPT_SSL_VERIFYHOST, 2L)
        .Set(CURLOPT_NOSIGNAL, 1L)
        .Set(CURLOPT_ACCEPT_ENCODING, "")
        .Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout_.count()))
        .Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()))
        .Set(CURLOPT_HTTPHEADER, headerList_)
        .Set(CURLOPT_ERRORBUFFER, curlError_)
        .Set(CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader)
        .Set(CURLOPT_HEADERDATA, this)
        .Set(CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody)
        .Set(CURLOPT_WRITEDATA, this)
        .Set(CURLOPT_XFERINFOFUNCTION, &HttpTransfer::OnProgress)
        .Set(CURLOPT_XFERINFODATA, this)
        .Set(CURLOPT_NOPROGRESS, 0L);
    if (request_.method == HttpMethod::Post) {
        // curl does not copy POSTFIELDS, so request_.body must stay unchanged during the transfer.
        // The explicit size lets a body with zero bytes in it go out whole.
        options.Set(CURLOPT_POST, 1L)
            .Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()))
            .Set(CURLOPT_POSTFIELDS, request_.body.data());
    }
    if (request_.method == HttpMethod::Delete) options.Set(CURLOPT_CUSTOMREQUEST, "DELETE");
    if (options.Code() != CURLE_OK) return NetError{curl_easy_strerror(options.Code())};
    // Opened last, so a refused header or option leaves no part file behind.
    if (IsDownload()) return OpenPartFile();
    return std::nullopt;
}

std::optional<NetError> HttpTransfer::SetHeaders() {
    for (const auto& [name, value] : request_.headers) {
        if (!IsValidHeaderName(name) || HasLineBreak(value)) {
            return NetError{
                fmt::format("refused request header \"{}\": bad name or a line break", name)};
        }
        // curl drops a field written "Name:" but sends "Name;" as an empty one.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        // On failure the old list is still valid and stays in headerList_, so the destructor can
        // free it.
        curl_slist* longer = curl_slist_append(headerList_, line.c_str());
        if (longer == nullptr) return NetError{"out of memory for request headers"};
        headerList_ = longer;
    }
    return std::nullopt;
}

std::optional<NetError> HttpTransfer::OpenPartFile() {
    partFile_ = std::fopen(PartPath().c_str(), "wb");
    if (partFile_ == nullptr) {
        return NetError{fmt::format("cannot open {} for writing: {}", PartPath(), ErrnoText())};
    }
    return std::nullopt;
}

std::optional<NetError> HttpTransfer::CommitPartFile() {
    std::string problem;
    // Data is pushed to disk before the rename, so the target name is not given to contents still
    // waiting in memory.
    if (std::fflush(partFile_) != 0 || ::fsync(fileno(partFile_)) != 0) problem = ErrnoText();
    // Closes even after a failed flush, but keeps the first error. Clearing partFile_ then stops
    // the destructor from closing it a second time.
    if (std::fclose(partFile_) != 0 && problem.empty()) problem = ErrnoText();
    partFile_ = nullptr;
    if (problem.empty()) {
        std::error_code renameError;
        std::filesystem::rename(PartPath(), request_.downloadPath, renameError);
        if (!renameError) return std::nullopt;
        problem = renameError.message();
    }
    std::error_code ignored;
    std::filesystem::remove(PartPath(), ignored);
    return NetError{fmt::format("cannot store {}: {}", request_.downloadPath, problem)};
}

void HttpTransfer::DiscardPartFile() {
    if (partFile_ == nullptr) return;
    std::fclose(partFile_);
    partFile_ = nullptr;
    std::error_code ignored;
    std::filesystem::remove(PartPath(), ignored);
}

HttpResult HttpTransfer::Finish(CURLcode code) {
    // Stopping after the headers also reaches here as a curl error, because OnHeader returned 0,
    // but it counts as success.
    if (code != CURLE_OK && !stoppedAfterHeaders_) {
        DiscardPartFile();
        // Our own reason comes first, as curl would only report a failed write.
        if (writeError_) return NetError{*writeError_};
        return NetError{curlError_[0] != '\0' ? curlError_ : curl_easy_strerror(code)};
    }
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    if (IsDownload()) {
        // A 404 page, for example, is thrown away with the part file, and an older target stays as
        // it was.
        if (status < 200 || status >= 300) {
            DiscardPartFile();
            return NetError{fmt::format("download failed with HTTP status {}", status)};
        }
        if (auto error = CommitPartFile()) return *error;
    }
    return std::move(response_);
}

size_t HttpTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const size_t length = size * count;
    const std::string_view line(data, length);
    transfer.response_.headers.AddRawLine(line);
    // The line is recorded first, so any Location field of this block is already stored when the
    // blank line is judged.
    if (transfer.MaxBodyBytes() == 0 && transfer.IsFinalHeaderEnd(line)) {
        transfer.stoppedAfterHeaders_ = true;
        return 0;  // makes curl stop before the body
    }
    return length;
}

bool HttpTransfer::IsFinalHeaderEnd(std::string_view line) const {
    if (line != "\r\n" && line != "\n") return false;
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    // A 100 is interim and a 302 with Location leads to another response, so both go on; a 304
    // without Location is final.
    const bool interim = status < 200;
    const bool redirect = status / 100 == 3 && response_.headers.Find("Location").has_value();
    return !interim && !redirect;
}

size_t HttpTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
    const size_t length = size * count;
    // Any count other than the one offered makes curl abort the transfer.
    return static_cast<HttpTransfer*>(self)->TakeBody(std::string_view(data, length)) ? length : 0;
}

bool HttpTransfer::TakeBody(std::string_view piece) {
    // bodyBytes_ never exceeds the limit, so the subtraction cannot wrap, while adding the sizes
    // could overflow. With a limit of 100 and 90 taken, a piece of 10 passes and one of 11 is
    // refused whole.
    if (piece.size() > MaxBodyBytes() - bodyBytes_) {
        writeError_ = fmt::format("response body over the limit of {} bytes", MaxBodyBytes());
        return false;
    }
    bodyBytes_ += piece.size();
    if (!IsDownload()) {
        response_.body.append(piece);
        return true;
    }
    if (std::fwrite(piece.data(), 1, piece.size(), partFile_) != piece.size()) {
        writeError_ = fmt::format("cannot write {}: {}", PartPath(), ErrnoText());
        return false;
    }
    return true;
}

// Runs on the worker thread; a non-zero return makes curl abort, so a cancel takes effect at
// curl's next progress call.
int HttpTransfer::OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<HttpTransfer*>(self)->state_->cancelled.load() ? 1 : 0;
}

}  // namespace gs
