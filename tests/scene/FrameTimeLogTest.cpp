/*
 * Frame times go through two layers here. SummarizeFrameTimes is checked with a table of lists and
 * their expected median and 99th percentile, and FrameTimeLog is fed made-up frames to see when it
 * writes a line and which frames that line covers. The written lines are read back through the
 * shared Log, which hands them over and is then ready for the next period.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/FrameTimeLog.h"
#include "engine/util/Log.h"

namespace gs {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct SummaryCase {
    const char* name;
    std::vector<double> frames;
    double median;
    double p99;
};

// GoogleTest finds this overload by its name and prints the case's name in failure messages.
void PrintTo(const SummaryCase& c, std::ostream* os) { *os << c.name; }

// The slow frames are put in front, so a summary that took the input as sorted would give wrong
// values.
std::vector<double> Spikes(int calm, int spikes) {
    std::vector<double> frames(static_cast<std::size_t>(calm), 0.010);
    frames.insert(frames.begin(), static_cast<std::size_t>(spikes), 0.050);
    return frames;
}

class FrameTimeSummaries : public testing::TestWithParam<SummaryCase> {};

TEST_P(FrameTimeSummaries, GiveTheMedianAndTheNearestRank99thPercentile) {
    const SummaryCase& c = GetParam();
    const FrameTimeSummary summary = SummarizeFrameTimes(c.frames);
    EXPECT_DOUBLE_EQ(summary.median, c.median);
    EXPECT_DOUBLE_EQ(summary.p99, c.p99);
    EXPECT_EQ(summary.frames, c.frames.size());
}

// Nearest rank takes the sorted value at the rounded-up 99 % position. For 100 frames that is 99,
// still a calm one; for 101 it is 99.99, so 100, the first of the two spikes.
INSTANTIATE_TEST_SUITE_P(
    Frames, FrameTimeSummaries,
    testing::Values(SummaryCase{"none", {}, 0, 0}, SummaryCase{"one", {0.005}, 0.005, 0.005},
                    SummaryCase{"odd", {0.003, 0.001, 0.002}, 0.002, 0.003},
                    SummaryCase{"even", {0.004, 0.001, 0.003, 0.002}, 0.0025, 0.004},
                    // One slow frame in a hundred is the 1 % the percentile leaves out...
                    SummaryCase{"one_spike_in_100", Spikes(99, 1), 0.010, 0.010},
                    // ...two in 101 are not.
                    SummaryCase{"two_spikes_in_101", Spikes(99, 2), 0.010, 0.050}),
    [](const testing::TestParamInfo<SummaryCase>& p) { return std::string(p.param.name); });

TEST(FrameTimeLog, WritesOneLinePerPeriodAboutThatPeriodsFramesOnly) {
    // The log is shared by the whole process, so lines left from earlier would spoil the first
    // check.
    Log::Clear();
    FrameTimeLog log(10.0);
    double now = 100.0;
    auto frames = [&](int count, double seconds) {
        for (int i = 0; i < count; ++i) log.Add(now += seconds, seconds);
    };
    // Frame times that add up exactly (1/32 s and 1/16 s).
    frames(319, 0.03125);  // 9.97 s: the period is not over yet
    EXPECT_THAT(Log::Take(), IsEmpty());
    frames(1, 0.03125);
    EXPECT_THAT(Log::Take(), ElementsAre("frame time over the last 10 s: median 31.25 ms, 99th "
                                         "percentile 31.25 ms (320 frames)"));
    // 159 / 16 + 2 / 32 = 9.9375 + 0.0625 = 10 s in 161 frames. Had the first period's 320 short
    // frames stayed in, the median would be 31.25 ms.
    frames(159, 0.0625);
    frames(2, 0.03125);
    EXPECT_THAT(Log::Take(), ElementsAre("frame time over the last 10 s: median 62.50 ms, 99th "
                                         "percentile 62.50 ms (161 frames)"));
}

}  // namespace
}  // namespace gs
