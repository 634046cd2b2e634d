#pragma once
// Continuations posted from worker threads, run on the main thread when the game drains the
// queue once per frame, so game code never runs on another thread.
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace gs {

class MainThreadQueue {
  public:
    using Task = std::function<void()>;

    // The game's queue, drained by the main loop.
    static MainThreadQueue& Main();

    // Safe from any thread.
    void Post(Task task);
    // Runs, in posting order, the tasks posted before this call; tasks they post wait for the
    // next Drain. When a task throws, the tasks after it stay queued and the exception goes on.
    // Returns how many tasks ran.
    size_t Drain();
    size_t Pending() const;

  private:
    mutable std::mutex mutex_;
    std::deque<Task> tasks_;
};

}  // namespace gs
