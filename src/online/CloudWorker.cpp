/*
 * Post appends to a queue under the mutex and wakes the thread, which takes tasks from the front
 * one at a time.
 */
#include "online/CloudWorker.h"

namespace gs::online {

// The thread is the last member, so the mutex, the queue and the flag exist before Run uses them.
CloudWorker::CloudWorker() : thread_([this] { Run(); }) {}

CloudWorker::~CloudWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        tasks_.clear();
    }
    wake_.notify_one();
    thread_.join();
}

void CloudWorker::Post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void CloudWorker::Run() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            if (stopping_) return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        // Runs without the lock, so Post does not wait for a long task.
        task();
    }
}

}  // namespace gs::online
