/*
 * Drives all transfers of a client from one thread. Submit queues a transfer under the mutex and
 * wakes the loop in Run, which starts new transfers, lets curl work, collects finished ones and
 * then sleeps in curl_multi_poll. Results leave through Deliver, which posts them to the
 * main-thread queue. Apart from the wake-up, only the worker thread uses the multi handle while it
 * runs, so that handle needs no lock.
 */
#include "engine/net/HttpWorker.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace gs {

namespace {

// If initialisation throws, the once_flag stays unset and the next worker tries again.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw std::runtime_error("cannot initialise libcurl");
        }
    });
}

// Longest idle wait between checks; curl wakes the loop sooner on activity or its own timers.
constexpr int kIdleWaitMs = 1000;

}  // namespace

HttpWorker::HttpWorker(MainThreadQueue& queue) : queue_(queue), multi_(nullptr) {
    InitCurlOnce();
    multi_ = curl_multi_init();
    if (multi_ == nullptr) throw std::runtime_error("cannot create a curl multi handle");
    // Started last, because Run uses the other members at once and a throw above must not leave a
    // thread to join.
    thread_ = std::thread([this] { Run(); });
}

// The wake-up spares the join a wait of up to kIdleWaitMs. Cleanup has to follow the join, since
// Run uses multi_ until it returns.
HttpWorker::~HttpWorker() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    thread_.join();
    curl_multi_cleanup(multi_);
}

void HttpWorker::Submit(std::unique_ptr<HttpTransfer> transfer) {
    {
        const std::lock_guard lock(mutex_);
        submitted_.push_back(std::move(transfer));
    }
    // A wake-up sent while the loop is not polling is remembered and ends its next poll at once,
    // so a transfer queued just before the wait is not delayed.
    curl_multi_wakeup(multi_);
}

void HttpWorker::Run() {
    while (StartSubmitted()) {
        int stillRunning = 0;
        curl_multi_perform(multi_, &stillRunning);
        CollectFinished();
        curl_multi_poll(multi_, nullptr, 0, kIdleWaitMs, nullptr);
    }
    AbandonAll();
}

bool HttpWorker::StartSubmitted() {
    std::vector<std::unique_ptr<HttpTransfer>> batch;
    {
        const std::lock_guard lock(mutex_);
        if (stopping_) return false;
        // Takes the whole batch under the lock, so Prepare, which may open files, runs without
        // holding up Submit.
        batch.swap(submitted_);
    }
    for (auto& transfer : batch) Start(std::move(transfer));
    return true;
}

void HttpWorker::Start(std::unique_ptr<HttpTransfer> transfer) {
    if (auto error = transfer->Prepare()) {
        // Even an immediate failure goes through the queue, so the callback does not run inside
        // Send.
        Deliver(*transfer, *error);
        return;
    }
    const CURLMcode code = curl_multi_add_handle(multi_, transfer->Easy());
    if (code != CURLM_OK) {
        Deliver(*transfer, NetError{curl_multi_strerror(code)});
        return;
    }
    running_.push_back(std::move(transfer));
}

void HttpWorker::CollectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto found = std::find_if(
            running_.begin(), running_.end(),
            [easy = message->easy_handle](const auto& t) { return t->Easy() == easy; });
        if (found == running_.end()) continue;
        const CURLcode code = message->data.result;  // read before the handle is removed
        std::unique_ptr<HttpTransfer> transfer = std::move(*found);
        running_.erase(found);
        // Must come before the transfer is destroyed at the end of this pass, as its destructor
        // cleans up the easy handle.
        curl_multi_remove_handle(multi_, transfer->Easy());
        Deliver(*transfer, transfer->Finish(code));
    }
}

void HttpWorker::Deliver(const HttpTransfer& transfer, HttpResult result) {
    // Spares a useless post; Complete tests the flag again, because a cancel may come between
    // posting and draining. The posted closure holds the shared state, not the transfer, which is
    // gone by then.
    if (transfer.State().cancelled.load()) return;
    queue_.Post(
        [state = transfer.SharedState(), result = std::move(result)] { state->Complete(result); });
}

void HttpWorker::AbandonAll() {
    for (auto& transfer : running_) {
        // Marking the state makes handles that outlive the client report the request as no longer
        // pending.
        transfer->State().cancelled.store(true);
        curl_multi_remove_handle(multi_, transfer->Easy());
    }
    running_.clear();
    // Transfers still queued were never added to the multi handle, so they need only the mark and
    // their release.
    const std::lock_guard lock(mutex_);
    for (auto& transfer : submitted_) transfer->State().cancelled.store(true);
    submitted_.clear();
}

}  // namespace gs
