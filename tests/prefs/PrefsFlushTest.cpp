#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "engine/prefs/PrefsFile.h"
#include "prefs/PrefsTestFolder.h"

namespace gs {
namespace {

int& SyncCount() {
    static int count = 0;
    return count;
}

// The store on a clock the test moves, counting the syncs its writes make.
class PrefsFlush : public PrefsTestFolder {
  protected:
    void SetUp() override {
        PrefsTestFolder::SetUp();
        PlayerPrefs::SetFlushClock([this] { return now_; });
        real_ = PrefsDurabilityCalls();
        SyncCount() = 0;
        PrefsDurabilityCalls().fsync = [](int fd) {
            ++SyncCount();
            return ::fsync(fd);
        };
    }
    void TearDown() override {
        PrefsDurabilityCalls() = real_;
        PlayerPrefs::SetFlushClock({});
        PlayerPrefs::SetFlushPolicy({});
        PrefsTestFolder::TearDown();
    }

    // Sets "gold" and saves; the gold the file holds afterwards (-1: no file).
    int SaveGoldAt(double seconds, int gold) {
        now_ = seconds;
        PlayerPrefs::SetInt("gold", gold);
        EXPECT_TRUE(PlayerPrefs::Save());
        return GoldOnDisk();
    }
    int GoldOnDisk() const {
        if (!std::filesystem::exists(file_)) return -1;
        const std::string text = ReadText(file_);
        const auto at = text.find("name=\"gold\" value=\"");
        return at == std::string::npos ? -1 : std::stoi(text.substr(at + 19));
    }

    double now_ = 100;
    DurabilityCalls real_{};
};

TEST_F(PrefsFlush, SavesWithinTheIntervalWaitAndTheLatestReachesTheDiskOnceItPasses) {
    PlayerPrefs::SetFlushPolicy({.intervalSeconds = 1.0});
    EXPECT_EQ(SaveGoldAt(100.0, 1), 1);  // the first write goes at once
    EXPECT_EQ(SaveGoldAt(100.2, 2), 1);
    EXPECT_EQ(SaveGoldAt(100.5, 3), 1);
    EXPECT_TRUE(PlayerPrefs::HasUnflushedChanges());

    now_ = 100.9;
    PlayerPrefs::FlushIfDue();
    EXPECT_EQ(GoldOnDisk(), 1);
    now_ = 101.0;
    PlayerPrefs::FlushIfDue();
    EXPECT_EQ(GoldOnDisk(), 3);
    EXPECT_FALSE(PlayerPrefs::HasUnflushedChanges());
    EXPECT_EQ(SyncCount(), 4);  // two writes: file and folder each

    PlayerPrefs::FlushIfDue();  // nothing waits: nothing written
    EXPECT_EQ(SaveGoldAt(101.5, 4), 3);
    EXPECT_TRUE(PlayerPrefs::Flush());  // pause, quit, shutdown: at once
    EXPECT_EQ(GoldOnDisk(), 4);
    EXPECT_EQ(SyncCount(), 6);
    EXPECT_TRUE(TemporaryFiles().empty());
}

TEST_F(PrefsFlush, ScratchStoreWritesWithoutSyncingAndALeftFileIsNeverWritten) {
    PlayerPrefs::SetFlushPolicy({.intervalSeconds = 1.0, .sync = FileSync::CacheOnly});
    EXPECT_EQ(SaveGoldAt(100, 7), 7);
    EXPECT_EQ(SyncCount(), 0);

    PlayerPrefs::SetFlushPolicy({.leaveFile = true});
    EXPECT_EQ(SaveGoldAt(200, 8), 7);
    EXPECT_TRUE(PlayerPrefs::Flush());
    EXPECT_EQ(GoldOnDisk(), 7);
}

TEST_F(PrefsFlush, OpeningAnotherFileDropsWaitingChangesAndRestoresWritingEverySave) {
    PlayerPrefs::SetFlushPolicy({.intervalSeconds = 60});
    SaveGoldAt(100, 1);
    SaveGoldAt(101, 2);
    PlayerPrefs::Open(file_.string());
    EXPECT_FALSE(PlayerPrefs::HasUnflushedChanges());
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 1);
    EXPECT_EQ(SaveGoldAt(101.1, 5), 5);
    EXPECT_EQ(SaveGoldAt(101.2, 6), 6);
}

// A write that fails is tried again after the interval, not every frame, and is not lost.
TEST_F(PrefsFlush, AFailedWriteWaitsItsIntervalAndIsThenRetried) {
    PlayerPrefs::SetFlushPolicy({.intervalSeconds = 1.0});
    std::filesystem::create_directories(file_);  // a folder where the file belongs
    PlayerPrefs::SetInt("gold", 1);
    EXPECT_FALSE(PlayerPrefs::Save());
    Log::Take();
    now_ = 100.5;
    EXPECT_TRUE(PlayerPrefs::FlushIfDue());
    EXPECT_TRUE(Log::Take().empty());

    std::filesystem::remove(file_);
    now_ = 101.0;
    EXPECT_TRUE(PlayerPrefs::FlushIfDue());
    EXPECT_EQ(GoldOnDisk(), 1);
}

}  // namespace
}  // namespace gs
