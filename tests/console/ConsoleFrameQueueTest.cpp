// What worker threads hand to the main thread runs while the console steps frames, as in the window.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "console/Console.h"
#include "console/ConsoleStartup.h"
#include "engine/net/MainThreadQueue.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/ContentPaths.h"

namespace gs {
namespace {

TEST(ConsoleFrameQueue, EveryStepCommandRunsTheMainThreadQueueEachFrame) {
    std::string pattern = (std::filesystem::temp_directory_path() / "gs_queue_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path dir = pattern;
    std::filesystem::copy_file(std::string(GS_SOURCE_DIR) + "/tests/loopback-settings.toml",
                               dir / "settings.toml");
    ContentPaths::SetContentRoot(std::string(GS_SOURCE_DIR) + "/content");
    ContentPaths::SetDataDir(dir.string());
    ASSERT_EQ(StartConsoleGame({}), "");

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

    StopConsoleGame();
    PlayerPrefs::Open((dir / "unused.xml").string());
    DataFolderLock::Release();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace gs
