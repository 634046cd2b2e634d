/*
 * Checks calls scheduled for later or at a fixed rhythm, and the frame clock that decides when
 * they are due. Most tests attach calls to a component, advance the world in steps of 1/30 s and
 * count the runs, so each expected number follows from frames, time scale and period. One test
 * then feeds the same random calls to the real scheduler and to a simple model and compares their
 * logs run by run; there the clock must be advanced before each pass. The last tests look at the
 * clock alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "engine/scene/World.h"

namespace gs {
namespace {

// The function to run is passed as a member pointer. The name given next to it is only the handle
// for cancelling and asking, so several names may run the same function.
class Ticker : public Component {
  public:
    int ticks = 0;
    void Tick() { ++ticks; }
};

// The members are initialised from one another in the order written, so the world has to stay
// first. The references are good only while the object lives: a test that destroys it must not use
// ticker afterwards.
struct SchedulerTest : ::testing::Test {
    World world;
    GameObject& object = world.CreateObject("ticker");
    Ticker& ticker = object.AddComponent<Ticker>();
};

TEST_F(SchedulerTest, DelayedCallRunsOnceWhenItsTimeIsReached) {
    ticker.Invoke("Tick", 0.2, &Ticker::Tick);
    EXPECT_TRUE(ticker.IsInvoking("Tick"));
    // Five frames make 5/30 = 0.167 s, just short of the 0.2 s asked for.
    world.StepFixed(5);
    EXPECT_EQ(ticker.ticks, 0);
    world.StepFixed(1);  // 6 × 1/30 s = 0.2 s
    EXPECT_EQ(ticker.ticks, 1);
    EXPECT_FALSE(ticker.IsInvoking("Tick"));
    world.StepFixed(30);
    EXPECT_EQ(ticker.ticks, 1);
}

TEST_F(SchedulerTest, RepeatingCallsKeepTheirRhythmWithoutDrift) {
    ticker.InvokeRepeating("Tick", 0, 0.2, &Ticker::Tick);
    world.StepFixed(1);
    EXPECT_EQ(ticker.ticks, 1);  // "at once": the next scheduler pass
    // Ten seconds hold 50 periods of 0.2 s, which with the first run gives 51.
    world.StepFixed(300);        // 10 s more
    EXPECT_EQ(ticker.ticks, 51);
}

TEST_F(SchedulerTest, LongFramesCatchUpEveryMissedPeriod) {
    ticker.InvokeRepeating("Tick", 0.1, 0.1, &Ticker::Tick);
    world.Time().SetTimeScale(10);  // 1/3 s of game time per frame
    // The frames end at 0.33, 0.67 and 1.0 s and run the call 3, 3 and 4 times. The run due at 1.0
    // belongs to the frame that ends there.
    world.StepFixed(3);             // 1 s
    EXPECT_EQ(ticker.ticks, 10);
}

// A frame spanning a million periods runs the call at most the bound's times, then the call keeps
// its beat: the next frame runs it exactly once more per period.
TEST_F(SchedulerTest, CatchUpIsBoundedPerFrameAndKeepsTheBeat) {
    world.Timers().SetMaxRunsPerFrame(5);
    ticker.InvokeRepeating("Tick", 0.001, 0.001, &Ticker::Tick);
    world.Time().SetTimeScale(30000);  // 1000 s, a million periods, in one frame
    world.StepFixed(1);
    // Five runs are made and the rest of the million is given up.
    EXPECT_EQ(ticker.ticks, 5);
    world.Time().SetTimeScale(0.03f);  // 1 ms per frame
    world.StepFixed(3);
    // One run for each frame of 1 ms. If the backlog were still being worked off, each of these
    // frames would run the call five times and the count would be 20.
    EXPECT_EQ(ticker.ticks, 8);
    EXPECT_TRUE(ticker.IsInvoking("Tick"));
}

TEST_F(SchedulerTest, TimeScaleZeroFreezesGameTimeButNotUnscaledCalls) {
    Ticker& real = world.CreateObject("real").AddComponent<Ticker>();
    ticker.InvokeRepeating("Tick", 1, 1, &Ticker::Tick);
    real.InvokeRepeating("Tick", 1, 1, &Ticker::Tick, {.clock = TimeBase::Unscaled});
    world.Time().SetTimeScale(0);
    world.StepFixed(90);
    EXPECT_EQ(ticker.ticks, 0);
    // Ninety frames are 3 s of real time, although game time stands still.
    EXPECT_EQ(real.ticks, 3);
    world.Time().SetTimeScale(2);
    world.StepFixed(30);
    // The next 30 frames last 1 s, which at scale 2 is 2 s of game time: two more game runs, but
    // only one on the unscaled clock.
    EXPECT_EQ(ticker.ticks, 2);
    EXPECT_EQ(real.ticks, 4);
}

TEST_F(SchedulerTest, CancelByName) {
    ticker.InvokeRepeating("Tick", 0, 0.1, &Ticker::Tick);
    ticker.Invoke("Other", 0.1, &Ticker::Tick);
    ticker.CancelInvoke("Tick");
    world.StepFixed(10);
    // The one tick comes from "Other", which runs the same function under a different name. Once
    // it has run, nothing is left scheduled.
    EXPECT_EQ(ticker.ticks, 1);
    EXPECT_EQ(world.Timers().Count(), 0u);
}

TEST_F(SchedulerTest, CallsEndWithTheirObjectAndOptionallyWithDisable) {
    Ticker& other = world.CreateObject("other").AddComponent<Ticker>();
    ticker.InvokeRepeating("Tick", 0, 0.1, &Ticker::Tick);
    other.InvokeRepeating("Tick", 0, 0.1, &Ticker::Tick);
    other.Invoke("Late", 0.5, &Ticker::Tick, {.cancelOnDisable = true});
    other.Owner().SetActive(false);  // plain calls survive a deactivation, the marked one does not
    world.Destroy(object);
    world.StepFixed(1);
    world.StepFixed(29);
    EXPECT_EQ(world.Timers().Count(), 1u);
    // After 30 frames the clock is at 1 s, and the runs due at 0, 0.1 and so on up to 1.0 make 11.
    // The owner was inactive all the while.
    EXPECT_EQ(other.ticks, 11);
}

// Calls of many owners, some finished and swept away between frames: each owner's cancel and
// question reach exactly its own calls.
TEST_F(SchedulerTest, OwnersReachTheirOwnCallsAfterFinishedOnesWereSweptAway) {
    std::vector<Ticker*> tickers;
    for (int i = 0; i < 6; ++i) {
        Ticker& t = world.CreateObject("t").AddComponent<Ticker>();
        t.Invoke("Once", 0, &Ticker::Tick);
        // Calls of owners 0, 2 and 4 end when the owner is switched off; those of 1, 3 and 5 go
        // on.
        t.InvokeRepeating("Tick", 0.05, 0.1, &Ticker::Tick, {.cancelOnDisable = i % 2 == 0});
        tickers.push_back(&t);
    }
    world.StepFixed(2);  // the one-shot calls ran and were swept away
    tickers[2]->CancelInvoke("Tick");
    tickers[3]->Owner().SetActive(false);
    tickers[4]->Owner().SetActive(false);
    // Owner 2 cancelled its call, and owner 4 was switched off with a marked one. Owner 3 was
    // switched off as well, but its call is unmarked and stays.
    for (size_t i = 0; i < tickers.size(); ++i)
        EXPECT_EQ(tickers[i]->IsInvoking("Tick"), i != 2 && i != 4) << i;
    EXPECT_EQ(world.Timers().Count(), 4u);
}

TEST_F(SchedulerTest, CallsMayScheduleAndCancelInsideTheirOwnRun) {
    int chained = 0;
    // Runs in frame 3 at 0.1 s. The inner call is timed from there and falls due at 0.4 s, in
    // frame 12, which is why the test steps 3 frames and then 9.
    ticker.Invoke("First", 0.1, [&] {
        ++chained;
        ticker.Invoke("Second", 0.3, [&] { chained += 10; });
    });
    ticker.InvokeRepeating("Self", 0, 0.1, [&] {
        ++ticker.ticks;
        // The call removes itself while its own function is still running, so the scheduler has to
        // keep the function alive until it returns.
        ticker.CancelInvoke("Self");
    });
    world.StepFixed(3);
    EXPECT_EQ(chained, 1);
    world.StepFixed(9);
    EXPECT_EQ(chained, 11);
    EXPECT_EQ(ticker.ticks, 1);
}

TEST_F(SchedulerTest, CallsWithoutAnOwnerAreCancelledByTheirId) {
    int runs = 0;
    const TaskId kept = world.Timers().After(nullptr, "kept", 0.1, [&] { runs += 1; });
    // Adds 100 where the other call adds 1, so a single stray run would stand out in the sum.
    const TaskId dropped = world.Timers().Every(nullptr, "dropped", 0.1, 0.1, [&] { runs += 100; });
    world.Timers().Cancel(dropped);
    EXPECT_FALSE(world.Timers().IsScheduled(dropped));
    EXPECT_TRUE(world.Timers().IsScheduled(kept));
    world.StepFixed(10);
    EXPECT_EQ(runs, 1);
}

TEST_F(SchedulerTest, NonPositivePeriodIsRejected) {
    // With a period of 0 the due time would never move on, so the mistake is reported when the
    // call is scheduled.
    EXPECT_THROW(ticker.InvokeRepeating("Tick", 0, 0, &Ticker::Tick), std::invalid_argument);
}

// The rules above as a plain pass over every call in the order scheduled, to check the
// scheduler against: the same calls, in the same order, in the same frames.
class PlainScheduler {
  public:
    // Keeps only a reference, so the clock must outlive this object.
    explicit PlainScheduler(const FrameTime& time) : time_(time) {}
    // A call's label is its index in tasks_, so calls have to be added in the order their labels
    // are given out. A period of 0 marks a call that runs once.
    void Add(double delay, double period, TimeBase clock) {
        tasks_.push_back({Now(clock) + std::max(delay, 0.0), period, clock});
    }
    // Finished and cancelled tasks are flagged but never erased, as erasing one would shift the
    // labels behind it.
    void Cancel(size_t label) { tasks_[label].done = true; }
    size_t Live() const {
        return static_cast<size_t>(std::ranges::count(tasks_, false, &Task::done));
    }
    template <class Call>
    void Run(int maxRuns, Call call) {
        // Fixed before the loop: a call scheduled during this pass waits for the next one, even
        // with no delay.
        const size_t count = tasks_.size();
        for (size_t i = 0; i < count; ++i) {
            // The task is looked up afresh for each run, because the previous run may have
            // cancelled it or made tasks_ grow and move.
            for (int runs = 0; IsDue(tasks_[i]); ++runs) {
                Task& task = tasks_[i];
                if (runs == maxRuns) {
                    const double behind = Now(task.clock) + 1e-6 - task.due;
                    // Skips to the first beat after now. With period 0.01, due at 0.04 and the
                    // clock at 0.1, behind is about 0.06, so 6 + 1 periods are added and the next
                    // run is due at 0.11. Only repeating calls get here, since a single call is
                    // done after one run.
                    task.due += (std::floor(behind / task.period) + 1) * task.period;
                    break;
                }
                // The task is brought up to date before the call runs. Doing it afterwards would
                // use a reference that a newly added task may have left dangling.
                if (task.period > 0) {
                    task.due += task.period;
                } else {
                    task.done = true;
                }
                call(i);
            }
        }
    }

  private:
    struct Task {
        double due;
        double period;
        TimeBase clock;
        bool done = false;
    };
    double Now(TimeBase clock) const {
        return clock == TimeBase::Game ? time_.TimeSinceStart() : time_.UnscaledTimeSinceStart();
    }
    // Frame times are sums of many small steps and can end a hair below the exact value. The 1e-6
    // s keeps a call due at that moment from slipping to the next frame.
    bool IsDue(const Task& task) const { return !task.done && task.due <= Now(task.clock) + 1e-6; }
    const FrameTime& time_;
    std::vector<Task> tasks_;
};

// Drives one scheduler with random calls on both clocks (many due in the same frame, some
// catching up past the bound) which schedule and cancel others while they run. What a call does
// depends only on which call it is and how often it ran, so two schedulers that run the same
// calls in the same order see the same actions and keep the same log.
class RandomCalls {
  public:
    static constexpr int kMaxRuns = 3;
    // Limits the calls that running calls schedule, which could otherwise multiply without end.
    // Those the test adds itself are not limited.
    static constexpr size_t kMostCalls = 600;
    explicit RandomCalls(uint32_t seed) : seed_(seed) {}
    virtual ~RandomCalls() = default;
    // A copy would share trouble: the derived schedulers are built on this object's clock, and
    // their scheduled functions capture this.
    RandomCalls(const RandomCalls&) = delete;
    RandomCalls& operator=(const RandomCalls&) = delete;

    FrameTime time;
    int frame = 0;
    std::vector<std::pair<int, size_t>> log;  // (frame, call) of every run

    void Schedule(std::minstd_rand& rng) {
        constexpr double kDelays[] = {0, 1.0 / 30, 0.05, 0.1, 0.2, 0.5};
        // Zero appears twice, so two in seven calls run once. A period of 0.01 has more than three
        // beats in a normal frame of 1/30 s, which brings kMaxRuns into play.
        constexpr double kPeriods[] = {0, 0, 0.01, 1.0 / 30, 0.05, 0.1, 1.0};
        const double delay = kDelays[rng() % std::size(kDelays)];
        const double period = kPeriods[rng() % std::size(kPeriods)];
        const TimeBase clock = rng() % 4 == 0 ? TimeBase::Unscaled : TimeBase::Game;
        // The count must exist before Add, as its index is the label the new call gets.
        runsOf_.push_back(0);
        Add(runsOf_.size() - 1, delay, period, clock);
    }
    virtual void Run() = 0;
    virtual size_t Live() const = 0;

  protected:
    void Act(size_t call) {
        log.emplace_back(frame, call);
        // Seeded afresh from the label and the number of earlier runs: call 2 in its second run
        // with seed_ 3 gives 2 × 7919 + 1 + 3 = 15842. No generator is carried over between calls,
        // so a difference in order shows in the log itself.
        std::minstd_rand rng(static_cast<uint32_t>(call * 7919 + runsOf_[call]++ + seed_));
        if (rng() % 5 == 0 && runsOf_.size() < kMostCalls) Schedule(rng);
        // May hit any call so far, including the running one, one just scheduled or one long
        // finished, so cancelling has to accept all of these.
        if (rng() % 6 == 0) Cancel(rng() % runsOf_.size());
    }
    virtual void Add(size_t call, double delay, double period, TimeBase clock) = 0;
    virtual void Cancel(size_t call) = 0;

  private:
    uint32_t seed_;
    std::vector<int> runsOf_;
};

class SchedulerCalls : public RandomCalls {
  public:
    explicit SchedulerCalls(uint32_t seed) : RandomCalls(seed) {
        scheduler_.SetMaxRunsPerFrame(kMaxRuns);
    }
    void Run() override { scheduler_.Run(); }
    size_t Live() const override { return scheduler_.Count(); }

  private:
    void Add(size_t call, double delay, double period, TimeBase clock) override {
        auto run = [this, call] { Act(call); };
        // Ids are stored in label order, so ids_[call] belongs to that call. A period of 0 has to
        // go through After, because Every takes only positive periods.
        ids_.push_back(period > 0
                           ? scheduler_.Every(nullptr, "call", delay, period, run, {.clock = clock})
                           : scheduler_.After(nullptr, "call", delay, run, {.clock = clock}));
    }
    void Cancel(size_t call) override { scheduler_.Cancel(ids_[call]); }

    // The base class is built first, so its clock already exists here.
    Scheduler scheduler_{time};
    std::vector<TaskId> ids_;
};

class PlainCalls : public RandomCalls {
  public:
    using RandomCalls::RandomCalls;
    void Run() override {
        plain_.Run(kMaxRuns, [this](size_t call) { Act(call); });
    }
    size_t Live() const override { return plain_.Live(); }

  private:
    // The label is not needed: the model numbers its tasks by order of adding, which gives the
    // same number.
    void Add(size_t /*call*/, double delay, double period, TimeBase clock) override {
        plain_.Add(delay, period, clock);
    }
    void Cancel(size_t call) override { plain_.Cancel(call); }

    PlainScheduler plain_{time};
};

TEST(SchedulerPass, RunsTheSameCallsInTheSameOrderAsAPlainPassOverEveryCall) {
    constexpr float kScales[] = {1, 1, 0, 2, 10};
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        SchedulerCalls queued(seed);
        PlainCalls plain(seed);
        std::minstd_rand rng(seed);
        for (int frame = 0; frame < 300; ++frame) {
            // The values for the frame are drawn once, outside the loop over the two schedulers,
            // so both get the same frame.
            const auto added = static_cast<int>(rng() % 3);
            const bool rescale = rng() % 40 == 0;
            const float scale = kScales[rng() % std::size(kScales)];
            const double step = rng() % 8 == 0 ? 0.3 : FrameTime::kFixedStep;
            const uint32_t callSeed = rng();
            for (RandomCalls* calls : std::initializer_list<RandomCalls*>{&queued, &plain}) {
                // Each side starts its own generator from the same seed, and so schedules
                // identical calls.
                std::minstd_rand callRng(callSeed);
                for (int i = 0; i < added; ++i) calls->Schedule(callRng);
                if (rescale) calls->time.SetTimeScale(scale);
                calls->frame = frame;
                // The scale is set before the clock moves, and the clock moves before the pass, so
                // the new scale already counts for this frame and the pass sees the new time.
                calls->time.Advance(step);
                calls->Run();
            }
        }
        ASSERT_EQ(queued.log, plain.log) << "seed " << seed;
        // Makes sure that plenty happened; two empty logs would be equal as well.
        EXPECT_GT(queued.log.size(), 1000u);
        // The log shows only calls that ran. This also catches calls that were lost or left behind
        // while waiting.
        EXPECT_EQ(queued.Live(), plain.Live()) << "seed " << seed;
    }
}

TEST(FrameTime, FixedStepScaledSmoothedAndUnscaled) {
    World world;
    FrameTime& time = world.Time();
    time.SetTimeScale(2);
    world.StepFixed(30);
    EXPECT_EQ(time.FrameCount(), 30u);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 2.0f / 30);
    // All steps have the same length, so smoothing has nothing to even out and must give exactly
    // that length.
    EXPECT_FLOAT_EQ(time.SmoothDeltaTime(), 2.0f / 30);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 1.0f / 30);
    EXPECT_NEAR(time.TimeSinceStart(), 2.0, 1e-9);
    EXPECT_NEAR(time.UnscaledTimeSinceStart(), 1.0, 1e-9);
    for (float unusable : {-1.0f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        time.SetTimeScale(unusable);
        // Negative, infinite and not-a-number scales all end up as 0, which stops game time
        // instead of spoiling its sum.
        EXPECT_EQ(time.TimeScale(), 0) << unusable;
    }
}

TEST(FrameTime, AStartUpFrameOfNoLengthLeavesTheSmoothedStepAlone) {
    World world;
    world.Step(0);
    world.StepFixed(1);
    // Had the empty frame been taken into the average, the result would be pulled below 1/30.
    EXPECT_FLOAT_EQ(world.Time().SmoothDeltaTime(), 1.0f / 30);
}

TEST(FrameTime, RealTimeFramesAreClampedAndSmoothed) {
    World world;
    FrameTime& time = world.Time();
    world.Step(0.02);
    world.Step(5.0);  // a hitch counts as the maximum frame
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(),
                    static_cast<float>(FrameTime::kDefaultMaximumDeltaTime));
    // The smoothed step follows the hitch only part of the way, so it lies between the earlier
    // 0.02 and the clamped length.
    EXPECT_GT(time.SmoothDeltaTime(), 0.02f);
    EXPECT_LT(time.SmoothDeltaTime(), time.UnscaledDeltaTime());
    // A negative length counts as 0, so time cannot run backwards.
    world.Step(-1);
    EXPECT_EQ(time.UnscaledDeltaTime(), 0);
}

}  // namespace
}  // namespace gs
