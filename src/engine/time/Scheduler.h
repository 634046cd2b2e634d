#pragma once
// Delayed and repeating calls (Invoke / InvokeRepeating of the components) of one World.
//
// Timing rules:
// - A call scheduled with delay d at game time t runs in the first frame whose time reaches t + d
//   (to within a microsecond), during that frame's scheduler pass, before Start and Update.
//   A call scheduled during a scheduler pass runs at the earliest in the next frame's pass.
// - Game-time calls do not advance while the time scale is 0 and run sooner under a speed boost;
//   TimeBase::Unscaled calls follow real frame time.
// - A repeating call of period p is due again at exactly due + p (no drift). When a frame is longer
//   than p it runs as many times as periods passed, one after another in that frame, so its rate
//   does not depend on the frame rate, up to MaxRunsPerFrame times; the periods beyond are
//   skipped (the call stays on its beat), so one very long frame cannot stall the game.
// - Calls due in the same frame run in the order they were scheduled.
// - Calls end with their owner: World cancels every call of a component whose object is destroyed,
//   and those with cancelOnDisable when it is disabled; CancelInvoke cancels by owner and name.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/scene/NameId.h"
#include "engine/time/TaskOptions.h"

namespace gs {

class Component;
class FrameTime;

class Scheduler {
  public:
    explicit Scheduler(const FrameTime& time) : time_(time) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // `owner` may be nullptr for a call that belongs to no component (cancel it by its id).
    TaskId After(Component* owner, NameId name, double delay, std::function<void()> call,
                 TaskOptions options = {});
    // Throws std::invalid_argument for a period that is not above zero.
    TaskId Every(Component* owner, NameId name, double delay, double period,
                 std::function<void()> call, TaskOptions options = {});

    void Cancel(TaskId id);
    void Cancel(const Component* owner, NameId name);
    void CancelAll(const Component* owner);
    // The owner was disabled: cancels its calls that asked for it.
    void CancelOnDisable(const Component* owner);

    bool IsScheduled(TaskId id) const;
    bool IsScheduled(const Component* owner, NameId name) const;
    size_t Count() const { return live_; }

    // Runs the calls that are due (World::Step).
    void Run();

    static constexpr int kDefaultMaxRunsPerFrame = 100;
    int MaxRunsPerFrame() const { return maxRunsPerFrame_; }
    // At least 1.
    void SetMaxRunsPerFrame(int runs) { maxRunsPerFrame_ = std::max(runs, 1); }

  private:
    static constexpr double kEpsilon = 1e-6;

    struct Task {
        TaskId id;
        Component* owner = nullptr;
        NameId name;
        double due = 0;
        double period = 0;  // 0: runs once
        std::function<void()> call;
        TaskOptions options;
        bool done = false;
    };

    TaskId Add(Component* owner, NameId name, double delay, double period,
               std::function<void()> call, TaskOptions options);
    double Now(TimeBase clock) const;
    void Finish(Task& task);
    Task* Find(TaskId id);
    const Task* Find(TaskId id) const;
    template <class Match>
    void CancelOwned(const Component* owner, Match match);
    bool IsDue(const Task& task) const;
    void SkipMissedPeriods(Task& task) const;
    void RunDue(size_t index);
    void SweepFinished();

    const FrameTime& time_;
    std::vector<Task> tasks_;
    // tasks_[i].due for each call that has not finished, infinity for one that has: the pass
    // looks through this short list and reads a call only when its time may have come.
    std::vector<double> dues_;
    uint64_t nextId_ = 1;
    size_t live_ = 0;
    size_t finishedKept_ = 0;  // finished calls not yet swept out of tasks_
    int maxRunsPerFrame_ = kDefaultMaxRunsPerFrame;
};

}  // namespace gs
