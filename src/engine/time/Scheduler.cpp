#include "engine/time/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/time/FrameTime.h"

namespace gs {

TaskId Scheduler::After(Component* owner, NameId name, double delay, std::function<void()> call,
                        TaskOptions options) {
    return Add(owner, name, delay, 0, std::move(call), options);
}

TaskId Scheduler::Every(Component* owner, NameId name, double delay, double period,
                        std::function<void()> call, TaskOptions options) {
    if (!(period > 0)) {
        throw std::invalid_argument("repeating call \"" + std::string(name.Text()) +
                                    "\" needs a period above zero");
    }
    return Add(owner, name, delay, period, std::move(call), options);
}

TaskId Scheduler::Add(Component* owner, NameId name, double delay, double period,
                      std::function<void()> call, TaskOptions options) {
    Task task;
    task.id = TaskId{nextId_++};
    task.owner = owner;
    task.name = name;
    task.due = Now(options.clock) + std::max(delay, 0.0);
    task.period = period;
    task.call = std::move(call);
    task.options = options;
    if (owner != nullptr) ++owner->taskCount_;
    ++live_;
    tasks_.push_back(std::move(task));
    return tasks_.back().id;
}

double Scheduler::Now(TimeBase clock) const {
    return clock == TimeBase::Game ? time_.TimeSinceStart() : time_.UnscaledTimeSinceStart();
}

void Scheduler::Finish(Task& task) {
    if (task.done) return;
    task.done = true;
    task.call = nullptr;
    if (task.owner != nullptr) --task.owner->taskCount_;
    --live_;
}

template <class Match>
void Scheduler::CancelWhere(Match match) {
    for (Task& task : tasks_) {
        if (!task.done && match(task)) Finish(task);
    }
}

void Scheduler::Cancel(TaskId id) {
    CancelWhere([id](const Task& task) { return task.id == id; });
}

void Scheduler::Cancel(const Component* owner, NameId name) {
    if (owner != nullptr && owner->taskCount_ == 0) return;
    CancelWhere(
        [owner, name](const Task& task) { return task.owner == owner && task.name == name; });
}

void Scheduler::CancelAll(const Component* owner) {
    if (owner == nullptr || owner->taskCount_ == 0) return;
    CancelWhere([owner](const Task& task) { return task.owner == owner; });
}

void Scheduler::CancelOnDisable(const Component* owner) {
    if (owner == nullptr || owner->taskCount_ == 0) return;
    CancelWhere(
        [owner](const Task& task) { return task.owner == owner && task.options.cancelOnDisable; });
}

bool Scheduler::IsScheduled(TaskId id) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [id](const Task& task) { return !task.done && task.id == id; });
}

bool Scheduler::IsScheduled(const Component* owner, NameId name) const {
    if (owner != nullptr && owner->taskCount_ == 0) return false;
    return std::any_of(tasks_.begin(), tasks_.end(), [owner, name](const Task& task) {
        return !task.done && task.owner == owner && task.name == name;
    });
}

void Scheduler::Run() {
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) RunDue(i);
    std::erase_if(tasks_, [](const Task& task) { return task.done; });
}

bool Scheduler::IsDue(const Task& task) const {
    return !task.done && task.due <= Now(task.options.clock) + kEpsilon;
}

// Moves a repeating call that ran its most for this frame to its first beat after now.
void Scheduler::SkipMissedPeriods(Task& task) const {
    const double behind = Now(task.options.clock) + kEpsilon - task.due;
    task.due += (std::floor(behind / task.period) + 1) * task.period;
}

// The call is moved out while it runs: it may schedule more calls (growing the vector) or cancel
// itself. A one-shot call is finished before it runs, so it no longer counts as scheduled inside.
void Scheduler::RunDue(size_t index) {
    for (int runs = 0; IsDue(tasks_[index]); ++runs) {
        if (runs == maxRunsPerFrame_) {
            SkipMissedPeriods(tasks_[index]);
            return;
        }
        Task& task = tasks_[index];
        std::function<void()> call = std::move(task.call);
        const bool repeating = task.period > 0;
        if (repeating) {
            task.due += task.period;
        } else {
            Finish(task);
        }
        try {
            call();
        } catch (...) {
            Finish(tasks_[index]);
            throw;
        }
        if (!repeating || tasks_[index].done) return;
        tasks_[index].call = std::move(call);
    }
}

}  // namespace gs
