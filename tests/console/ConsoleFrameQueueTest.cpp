// What worker threads hand to the main thread runs while the console steps frames, as in the
// window.
#include <functional>

#include "console/BootedConsole.h"
#include "engine/net/MainThreadQueue.h"

namespace gs {
namespace {

using ConsoleFrameQueue = BootedConsole;

TEST_F(ConsoleFrameQueue, EveryStepCommandRunsTheMainThreadQueueEachFrame) {
    int ran = 0;
    // Each task posts the next one, which runs no earlier than the following frame.
    std::function<void()> chain = [&] {
        if (++ran < 5) MainThreadQueue::Main().Post(chain);
    };
    MainThreadQueue::Main().Post(chain);
    EXPECT_EQ(RunConsoleLine("tick 3"), "OK");
    EXPECT_EQ(ran, 3);
    EXPECT_EQ(RunConsoleLine("wait 0.05"), "OK");  // two frames
    EXPECT_EQ(ran, 5);
}

}  // namespace
}  // namespace gs
