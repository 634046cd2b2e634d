/*
 * Checks that the log hands out its lines in two ways: Take drains what was written since the last
 * Take, while All keeps showing the history until Clear. It also covers the optional echo to
 * stderr, writing and taking from several threads at once, and the limit on how many lines are
 * kept. The log is one store shared by the whole process, so each test has to start from a cleared
 * log and leave the echo off for the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

#include "engine/util/Log.h"

namespace gs {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Cleanup sits in TearDown because it also runs after a fatal assertion, so an echo left on cannot
// leak into later tests.
class LogTest : public testing::Test {
  protected:
    void SetUp() override { Log::Clear(); }
    void TearDown() override {
        Log::SetEcho(false);
        Log::Clear();
    }
};

TEST_F(LogTest, TakeReturnsLinesSinceLastTakeAndAllKeepsThem) {
    Log::Write("one");
    Log::Write("two");
    EXPECT_THAT(Log::Take(), ElementsAre("one", "two"));
    EXPECT_THAT(Log::Take(), IsEmpty());
    Log::Write("three");
    EXPECT_THAT(Log::Take(), ElementsAre("three"));
    EXPECT_THAT(Log::All(), ElementsAre("one", "two", "three"));
    Log::Clear();
    EXPECT_THAT(Log::All(), IsEmpty());
    Log::Write("four");
    EXPECT_THAT(Log::Take(), ElementsAre("four"));
}

TEST_F(LogTest, EchoesToStderrOnlyWhenOn) {
    testing::internal::CaptureStderr();
    Log::Write("quiet");
    Log::SetEcho(true);
    Log::Write("\xe9\x87\x91\xe5\xb8\x81 loud");
    Log::SetEcho(false);
    Log::Write("quiet again");
    // The non-ASCII UTF-8 bytes must come out unchanged, with one newline added.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "\xe9\x87\x91\xe5\xb8\x81 loud\n");
    // Echo affects stderr alone; the quiet lines are stored too.
    EXPECT_EQ(Log::All().size(), 3u);
}

TEST_F(LogTest, LinesFromManyThreadsArriveWhole) {
    // 8 times 2000 is 16000 lines, which stays under the 20001 bound tested in LogMemory, so the
    // final comparison can expect all of them.
    constexpr int kThreads = 8;
    constexpr int kLinesEach = 2000;
    std::atomic<bool> writing{true};
    std::vector<std::string> taken;
    // Only this thread touches taken until it is joined, so the vector needs no lock.
    std::thread taker([&] {
        while (writing) {
            for (std::string& line : Log::Take()) taken.push_back(std::move(line));
        }
    });
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t) {
        writers.emplace_back([t] {
            for (int i = 0; i < kLinesEach; ++i) {
                Log::Write("thread " + std::to_string(t) + " line " + std::to_string(i));
            }
        });
    }
    for (std::thread& writer : writers) writer.join();
    writing = false;
    taker.join();
    // This last Take must follow both joins: it collects lines written after the taker's final
    // pass.
    for (std::string& line : Log::Take()) taken.push_back(std::move(line));

    std::vector<std::string> expected;
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kLinesEach; ++i) {
            expected.push_back("thread " + std::to_string(t) + " line " + std::to_string(i));
        }
    }
    // Threads interleave in no fixed order, so the lists are sorted before comparing. Equality
    // still exposes a lost, repeated or broken line.
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> all = Log::All();
    std::sort(all.begin(), all.end());
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(all, expected);
    EXPECT_EQ(taken, expected);
}

}  // namespace
}  // namespace gs

namespace gs {
namespace {

// Not part of the LogTest fixture, so it clears the log itself at both ends.
TEST(LogMemory, AnEndlessStreamOfLinesKeepsOnlyTheNewestAndTakeStaysConsistent) {
    Log::Clear();
    for (int i = 0; i < 50000; ++i) Log::Write("line " + std::to_string(i));
    std::vector<std::string> all = Log::All();
    ASSERT_LT(all.size(), 20001u);
    EXPECT_EQ(all.back(), "line 49999");
    std::vector<std::string> taken = Log::Take();
    // Lines dropped by the limit were never taken, yet Take must not return them or lose its
    // place: it gives exactly what All still holds.
    EXPECT_EQ(taken, all);
    Log::Write("after");
    EXPECT_EQ(Log::Take(), std::vector<std::string>{"after"});
    Log::Clear();
}

}  // namespace
}  // namespace gs
