// The backups folder: copies named by time sort in the order they were made, the newest `keep`
// stay, an unchanged store adds no copy, and a write that fails (a full disk) loses nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <system_error>

#include "PrefsTestFolder.h"
#include "engine/prefs/PrefsFile.h"
#include "engine/prefs/StoreBackups.h"

namespace gs {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The clock is a member that tests move by hand, so copies written without moving it share one
// second and differ only by the number in their names.
class StoreBackups : public PrefsTestFolder {
  protected:
    std::filesystem::path Backups() const { return folder_ / "backups"; }
    // Returns the path given back by WriteStoreBackup. The default of ten copies is more than
    // these tests write, so nothing is dropped unless a test passes a smaller `keep`.
    std::filesystem::path Write(const std::string& xml, const std::string& reason, int keep = 10) {
        return WriteStoreBackup(Backups(), xml, reason, at_, keep);
    }
    // 2026-12-25 20:30:12 UTC
    std::chrono::system_clock::time_point at_ =
        std::chrono::system_clock::from_time_t(1'798'230'612);
};

TEST_F(StoreBackups, CopiesOfOneSecondSortInTheOrderMadeAndTheNewestAreKept) {
    Write("<map>1</map>", "quit");
    Write("<map>2</map>", "before-import");
    // In a new second the number starts again at 01. With `keep` at 2, this third write drops the
    // oldest copy, the 01-quit one.
    at_ += std::chrono::seconds(1);
    Write("<map>3</map>", "play", 2);

    // The list runs from newest to oldest, the reverse of the order in which the names sort.
    EXPECT_THAT(ListStoreBackups(Backups()),
                ElementsAre("prefs-20261225T203013Z-01-play.xml",
                            "prefs-20261225T203012Z-02-before-import.xml"));
    EXPECT_EQ(ReadText(Backups() / "prefs-20261225T203012Z-02-before-import.xml"), "<map>2</map>");
    EXPECT_EQ(StoreBackupTime("prefs-20261225T203013Z-01-play.xml"), "2026-12-25 20:30:13");
}

TEST_F(StoreBackups, AnUnchangedStoreAddsNoCopy) {
    const std::filesystem::path first = Write("<map>same</map>", "quit");
    at_ += std::chrono::hours(1);
    // The time and the reason both differ here, so only equal content can explain getting the
    // first path back.
    EXPECT_EQ(Write("<map>same</map>", "play"), first);
    EXPECT_THAT(ListStoreBackups(Backups()), SizeIs(1));
}

// Fails the way fsync does: -1 as the result and the cause in errno, which the writer has to turn
// into a std::system_error.
int FullDisk(int) {
    errno = ENOSPC;
    return -1;
}

TEST_F(StoreBackups, AFullDiskLosesNoEarlierCopyAndLeavesNoTemporaryFile) {
    // With `keep` at 1 a successful second write would drop this copy, so the test also shows that
    // old copies go only after the new one is complete.
    Write("<map>1</map>", "quit", 1);
    // The table of calls is shared by the whole program, so the real one is copied first and put
    // back before the checks; otherwise later tests would fail to write too.
    const DurabilityCalls real = PrefsDurabilityCalls();
    PrefsDurabilityCalls().fsync = &FullDisk;
    EXPECT_THROW(Write("<map>2</map>", "quit", 1), std::system_error);
    PrefsDurabilityCalls() = real;

    EXPECT_THAT(ListStoreBackups(Backups()), ElementsAre("prefs-20261225T203012Z-01-quit.xml"));
    EXPECT_EQ(ReadText(Backups() / "prefs-20261225T203012Z-01-quit.xml"), "<map>1</map>");
    std::vector<std::string> others;
    // Reads the folder itself, because a name with a .tmp. ending is not the name of a copy and a
    // listing need not show it.
    for (const auto& entry : std::filesystem::directory_iterator(Backups()))
        if (entry.path().filename().string().find(".tmp.") != std::string::npos)
            others.push_back(entry.path().filename().string());
    EXPECT_THAT(others, IsEmpty());
}

// A name given to restore must not reach outside the folder or pick up another file.
TEST(StoreBackupNames, OnlyTheFormOfACopyIsAName) {
    EXPECT_TRUE(IsStoreBackupName("prefs-20261225T203012Z-01-quit.xml"));
    EXPECT_TRUE(IsStoreBackupName("prefs-20261225T203012Z-12-before-import.xml"));
    // Each name breaks one part of the form: a parent folder, no time, an empty reason, a slash in
    // the reason, a letter in the date, a one-digit number, a temporary ending.
    for (const char* other :
         {"../prefs.xml", "prefs.xml", "prefs-20261225T203012Z-01-.xml",
          "prefs-20261225T203012Z-01-a/../../x.xml", "prefs-2026122XT203012Z-01-quit.xml",
          "prefs-20261225T203012Z-1-quit.xml", "prefs-20261225T203012Z-01-quit.xml.tmp.abc123"}) {
        EXPECT_FALSE(IsStoreBackupName(other)) << other;
    }
}

}  // namespace
}  // namespace gs
