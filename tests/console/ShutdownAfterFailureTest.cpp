// An error that escapes a frame still saves the progress and gives the player a caption to read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "console/BootDataFolder.h"
#include "console/GameBoot.h"
#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Log.h"

namespace gs {
namespace {

TEST(ShutdownAfterFailure, SavesTheProgressAndReturnsTheCaptionOfTheErrorPanel) {
    BootDataFolder folder;
    const std::filesystem::path& dir = folder.Path();
    BootGame(1);
    CCommon::curGold = 777;
    Log::Clear();

    const std::string caption = ShutdownAfterFailure("bad frame");
    EXPECT_EQ(caption, CDataBase::GetText("uierrorquit"));
    EXPECT_NE(caption, "uierrorquit");
    ASSERT_FALSE(Log::All().empty());
    EXPECT_NE(Log::All().front().find("bad frame"), std::string::npos);
    PlayerPrefs::Open((dir / "prefs.xml").string());
    EXPECT_EQ(PlayerPrefs::GetString("save04").rfind("777k", 0), 0u) << PlayerPrefs::GetString("save04");
}

}  // namespace
}  // namespace gs
