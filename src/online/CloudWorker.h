#pragma once
// One background thread that runs tasks in the order given, so the embedded service's database
// and password hashing never hold up a frame. Destruction waits for the running task and drops
// the ones still waiting.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace gs::online {

class CloudWorker {
  public:
    CloudWorker();
    ~CloudWorker();
    CloudWorker(const CloudWorker&) = delete;
    CloudWorker& operator=(const CloudWorker&) = delete;

    void Post(std::function<void()> task);

  private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace gs::online
