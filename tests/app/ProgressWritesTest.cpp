// Which runs of the game binary write the player's preference store, and that a quit writes what
// the coalescing held back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/ConsoleRunner.h"

namespace {

namespace fs = std::filesystem;

class ProgressWrites : public ::testing::Test {
  protected:
    std::string StoreText() const {
        std::ifstream in(runner_.DataDir() / "prefs.xml", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Files in the data folder and its backups folder.
    size_t FileCount() const {
        size_t count = 0;
        for (const auto& entry : fs::recursive_directory_iterator(runner_.DataDir()))
            count += entry.is_regular_file() ? 1 : 0;
        return count;
    }

    gs::test::ConsoleRunner runner_{
        ::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

// With a minute between writes nothing but the quit itself can have written the later values.
TEST_F(ProgressWrites, QuitWritesWhatTheIntervalHeldBack) {
    std::ofstream(runner_.DataDir() / "settings.toml", std::ios::app)
        << "\n\"save.flush_interval\" = 60\n";
    runner_.Run("pref set marker int 1\npref set marker int 2\npref set later string kept\n");
    const std::string text = StoreText();
    EXPECT_NE(text.find("name=\"marker\" value=\"2\""), std::string::npos) << text;
    EXPECT_NE(text.find("kept"), std::string::npos) << text;
}

TEST_F(ProgressWrites, BattleShotAndSimulationLeaveTheStoreUnlessAskedToSave) {
    runner_.Run("pref set marker int 1\n");
    const std::string before = StoreText();
    ASSERT_FALSE(before.empty());
    const fs::path picture = runner_.DataDir().parent_path() / "battle.png";
    const std::string shot = "shot --tower 0 --seconds 20 --out '" + picture.string() + "'";

    const size_t files = FileCount();
    ASSERT_EQ(runner_.RunCommand(shot), 0);
    ASSERT_TRUE(fs::exists(picture));
    EXPECT_EQ(runner_.RunCommand("sim --tower 0 --difficulty 0 --minutes 0.5"), 0);
    EXPECT_EQ(StoreText(), before);
    EXPECT_EQ(FileCount(), files);  // no copy of the store either

    ASSERT_EQ(runner_.RunCommand(shot + " --save"), 0);
    const std::string afterShot = StoreText();
    EXPECT_NE(afterShot, before);
    EXPECT_NE(afterShot.find("name=\"marker\" value=\"1\""), std::string::npos);
    EXPECT_EQ(runner_.RunCommand("sim --tower 0 --difficulty 0 --minutes 0.5 --save"), 0);
    EXPECT_NE(StoreText(), afterShot);
}

}  // namespace
