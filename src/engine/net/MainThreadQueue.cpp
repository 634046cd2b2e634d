/*
 * Hands tasks from posting threads to the draining one through a mutex-guarded deque, which Drain
 * empties in one swap so that tasks run without the lock held.
 */
#include "engine/net/MainThreadQueue.h"

#include <cstddef>
#include <iterator>
#include <utility>

namespace gs {

MainThreadQueue& MainThreadQueue::Main() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(Task task) {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

size_t MainThreadQueue::Drain() {
    std::deque<Task> batch;
    {
        const std::lock_guard lock(mutex_);
        // Running from the swapped-out batch lets a task call Post without deadlocking on the
        // mutex.
        batch.swap(tasks_);
    }
    size_t ran = 0;
    try {
        for (; ran < batch.size(); ++ran) batch[ran]();
    } catch (...) {
        // Put back what did not run yet, ahead of anything posted meanwhile.
        const std::lock_guard lock(mutex_);
        // The + 1 leaves out the task that threw: with ran = 1 of 4, only indexes 2 and 3 return.
        tasks_.insert(tasks_.begin(),
                      std::make_move_iterator(batch.begin() + static_cast<std::ptrdiff_t>(ran) + 1),
                      std::make_move_iterator(batch.end()));
        throw;
    }
    return ran;
}

size_t MainThreadQueue::Pending() const {
    const std::lock_guard lock(mutex_);
    return tasks_.size();
}

}  // namespace gs
