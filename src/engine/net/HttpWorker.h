#pragma once
// The worker thread of an HTTP client: runs every transfer on one curl multi handle and posts
// each finished request's continuation to the main-thread queue.
#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/HttpTransfer.h"
#include "engine/net/MainThreadQueue.h"

namespace gs {

class HttpWorker {
  public:
    explicit HttpWorker(MainThreadQueue& queue);
    // Aborts what is still running (those continuations never run) and joins the thread.
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    // Safe from any thread.
    void Submit(std::unique_ptr<HttpTransfer> transfer);

  private:
    void Run();
    // Moves submitted transfers onto the multi handle; false once stopping.
    bool StartSubmitted();
    void Start(std::unique_ptr<HttpTransfer> transfer);
    void CollectFinished();
    void Deliver(const HttpTransfer& transfer, HttpResult result);
    void AbandonAll();

    MainThreadQueue& queue_;
    CURLM* multi_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<HttpTransfer>> submitted_;  // guarded by mutex_
    bool stopping_ = false;                                 // guarded by mutex_
    std::vector<std::unique_ptr<HttpTransfer>> running_;    // worker thread only
    std::thread thread_;
};

}  // namespace gs
