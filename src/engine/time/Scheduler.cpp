#include "engine/time/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>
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
    if (owner != nullptr) owner->taskIds_.push_back(task.id);
    ++live_;
    dues_.push_back(task.due);
    tasks_.push_back(std::move(task));
    return tasks_.back().id;
}

double Scheduler::Now(TimeBase clock) const {
    return clock == TimeBase::Game ? time_.TimeSinceStart() : time_.UnscaledTimeSinceStart();
}

void Scheduler::Finish(Task& task) {
    if (task.done) return;
    task.done = true;
    dues_[static_cast<size_t>(&task - tasks_.data())] = std::numeric_limits<double>::infinity();
    ++finishedKept_;
    task.call = nullptr;
    if (task.owner != nullptr) std::erase(task.owner->taskIds_, task.id);
    --live_;
}

// The tasks are kept in the order they were added, so by rising id.
Scheduler::Task* Scheduler::Find(TaskId id) {
    const auto found = std::ranges::lower_bound(tasks_, id.value, {},
                                                [](const Task& task) { return task.id.value; });
    return found != tasks_.end() && found->id == id ? &*found : nullptr;
}

const Scheduler::Task* Scheduler::Find(TaskId id) const {
    return const_cast<Scheduler*>(this)->Find(id);
}

// Only the owner's own calls are looked at, through the ids it holds.
template <class Match>
void Scheduler::CancelOwned(const Component* owner, Match match) {
    const std::vector<TaskId>& ids = owner->taskIds_;
    for (size_t i = ids.size(); i-- > 0;) {  // a finished call leaves `ids`
        Task* task = Find(ids[i]);
        if (task != nullptr && match(*task)) Finish(*task);
    }
}

void Scheduler::Cancel(TaskId id) {
    Task* task = Find(id);
    if (task != nullptr && !task->done) Finish(*task);
}

void Scheduler::Cancel(const Component* owner, NameId name) {
    if (owner == nullptr) {
        for (Task& task : tasks_) {
            if (!task.done && task.owner == nullptr && task.name == name) Finish(task);
        }
        return;
    }
    CancelOwned(owner, [name](const Task& task) { return task.name == name; });
}

void Scheduler::CancelAll(const Component* owner) {
    if (owner == nullptr) return;
    CancelOwned(owner, [](const Task&) { return true; });
}

void Scheduler::CancelOnDisable(const Component* owner) {
    if (owner == nullptr) return;
    CancelOwned(owner, [](const Task& task) { return task.options.cancelOnDisable; });
}

bool Scheduler::IsScheduled(TaskId id) const {
    const Task* task = Find(id);
    return task != nullptr && !task->done;
}

bool Scheduler::IsScheduled(const Component* owner, NameId name) const {
    if (owner == nullptr) {
        return std::ranges::any_of(tasks_, [name](const Task& task) {
            return !task.done && task.owner == nullptr && task.name == name;
        });
    }
    return std::ranges::any_of(owner->taskIds_, [this, name](TaskId id) {
        const Task* task = Find(id);
        return task != nullptr && task->name == name;
    });
}

// A call is due by its own clock; neither clock is later than the later of the two, so a call
// due after that is passed over without reading it. Finished calls are swept away once they are
// a quarter of the list, so a frame in which a few calls end does not move every call after them.
void Scheduler::Run() {
    const double latest = std::max(Now(TimeBase::Game), Now(TimeBase::Unscaled)) + kEpsilon;
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        if (dues_[i] <= latest && IsDue(tasks_[i])) RunDue(i);
    }
    if (finishedKept_ * 4 <= tasks_.size()) return;
    SweepFinished();
}

void Scheduler::SweepFinished() {
    std::erase_if(tasks_, [](const Task& task) { return task.done; });
    dues_.clear();
    for (const Task& task : tasks_) dues_.push_back(task.due);
    finishedKept_ = 0;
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
            dues_[index] = tasks_[index].due;
            return;
        }
        Task& task = tasks_[index];
        std::function<void()> call = std::move(task.call);
        const bool repeating = task.period > 0;
        if (repeating) {
            task.due += task.period;
            dues_[index] = task.due;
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
