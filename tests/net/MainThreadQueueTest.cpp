/*
 * Checks MainThreadQueue, which takes tasks from several threads and runs them on the thread that
 * calls Drain. Drain returns the number of tasks it ran, and the tests use this count together
 * with a record of the order. They cover posting from other threads, posting from inside a task, a
 * task that throws, and concurrent posting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/net/MainThreadQueue.h"

namespace gs {
namespace {

using testing::ElementsAre;

TEST(MainThreadQueueTest, TasksFromOtherThreadsRunOnlyInDrainOnTheDrainingThread) {
    MainThreadQueue queue;
    std::vector<std::thread::id> ranOn;
    std::thread poster([&] {
        for (int i = 0; i < 3; ++i)
            queue.Post([&] { ranOn.push_back(std::this_thread::get_id()); });
    });
    // Joining first makes the counts exact: all three tasks are posted, yet none has run.
    poster.join();
    EXPECT_TRUE(ranOn.empty());
    EXPECT_EQ(queue.Pending(), 3U);
    EXPECT_EQ(queue.Drain(), 3U);
    EXPECT_THAT(ranOn, ElementsAre(std::this_thread::get_id(), std::this_thread::get_id(),
                                   std::this_thread::get_id()));
    EXPECT_EQ(queue.Drain(), 0U);
}

TEST(MainThreadQueueTest, RunsInPostingOrderAndLeavesTasksPostedDuringDrainForTheNext) {
    MainThreadQueue queue;
    std::vector<int> order;
    queue.Post([&] {
        order.push_back(1);
        // This task is posted while Drain is running, so the first Drain counts 2 and the next one
        // counts 1.
        queue.Post([&] { order.push_back(3); });
    });
    queue.Post([&] { order.push_back(2); });
    EXPECT_EQ(queue.Drain(), 2U);
    EXPECT_THAT(order, ElementsAre(1, 2));
    EXPECT_EQ(queue.Drain(), 1U);
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
}

TEST(MainThreadQueueTest, ThrowingTaskKeepsTheRestQueuedAheadOfLaterPosts) {
    MainThreadQueue queue;
    std::vector<int> order;
    queue.Post([&] { order.push_back(1); });
    queue.Post([] { throw std::runtime_error("boom"); });
    queue.Post([&] { order.push_back(2); });
    // Task 1 has run and the throwing task is gone, but task 2 still waits. With task 3 posted
    // behind it, the next Drain runs 2.
    EXPECT_THROW(queue.Drain(), std::runtime_error);
    queue.Post([&] { order.push_back(3); });
    EXPECT_EQ(queue.Drain(), 2U);
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
}

TEST(MainThreadQueueTest, ManyThreadsPostingConcurrentlyLoseNothing) {
    MainThreadQueue queue;
    // A plain int is enough because the increments happen inside Drain on this thread, not on the
    // posters.
    int ran = 0;
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t) {
        posters.emplace_back([&] {
            for (int i = 0; i < 500; ++i) queue.Post([&] { ++ran; });
        });
    }
    // Draining overlaps with posting, and the loop ends once 4 x 500 = 2000 tasks are counted.
    size_t drained = 0;
    while (drained < 2000) drained += queue.Drain();
    for (auto& poster : posters) poster.join();
    EXPECT_EQ(ran, 2000);
}

}  // namespace
}  // namespace gs
