// An error that escapes a frame still saves the progress and gives the player a caption to read.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "console/GameBoot.h"
#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Log.h"

namespace gs {
namespace {

TEST(ShutdownAfterFailure, SavesTheProgressAndReturnsTheCaptionOfTheErrorPanel) {
    std::string pattern = (std::filesystem::temp_directory_path() / "gs_failure_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path dir = pattern;
    // The settings file and both folders must be in place before BootGame, which then works in a
    // throwaway data folder.
    std::filesystem::copy_file(std::string(GS_SOURCE_DIR) + "/tests/loopback-settings.toml",
                               dir / "settings.toml");
    ContentPaths::SetContentRoot(std::string(GS_SOURCE_DIR) + "/content");
    ContentPaths::SetDataDir(dir.string());
    BootGame(1);
    // Changed only in memory, so finding 777 in the file below proves that the shutdown saved.
    CCommon::curGold = 777;
    Log::Clear();

    const std::string caption = ShutdownAfterFailure("bad frame");
    EXPECT_EQ(caption, CDataBase::GetText("uierrorquit"));
    // Catches a lookup that merely returned its key, which the comparison above would let pass.
    EXPECT_NE(caption, "uierrorquit");
    ASSERT_FALSE(Log::All().empty());
    EXPECT_NE(Log::All().front().find("bad frame"), std::string::npos);
    PlayerPrefs::Open((dir / "prefs.xml").string());
    EXPECT_EQ(PlayerPrefs::GetString("save04").rfind("777k", 0), 0u)
        << PlayerPrefs::GetString("save04");

    // Preferences and the folder lock are process-wide and outlast this test, so PlayerPrefs is
    // moved off prefs.xml and the lock released before the folder is deleted.
    PlayerPrefs::Open((dir / "unused.xml").string());
    DataFolderLock::Release();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace gs
