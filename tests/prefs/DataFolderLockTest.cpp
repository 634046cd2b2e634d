#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/prefs/DataFolderLock.h"

namespace gs {
namespace {

using ::testing::HasSubstr;

class DataFolderLockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() / ("gs-lock-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
    }
    void TearDown() override {
        DataFolderLock::Release();
        std::filesystem::remove_all(folder_);
    }

    // A second process takes the lock and holds it until the returned pipe's end is closed.
    pid_t HoldInAnotherProcess(int& release) {
        int ready[2];
        int hold[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(hold), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            ::close(hold[1]);
            DataFolderLock::Acquire(folder_);
            char byte = 1;
            (void)!::write(ready[1], &byte, 1);
            (void)!::read(hold[0], &byte, 1);  // until the parent closes its end
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(hold[0]);
        char byte = 0;
        EXPECT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        release = hold[1];
        return child;
    }

    std::filesystem::path folder_;
};

TEST_F(DataFolderLockTest, ASecondGameOnTheFolderIsRefusedByNameUntilTheFirstEnds) {
    int release = -1;
    const pid_t child = HoldInAnotherProcess(release);
    try {
        DataFolderLock::Acquire(folder_);
        ADD_FAILURE() << "the folder was locked twice";
    } catch (const DataFolderInUse& e) {
        EXPECT_THAT(e.what(), HasSubstr(std::filesystem::canonical(folder_).string()));
    }
    ::close(release);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_NO_THROW(DataFolderLock::Acquire(folder_));
    // Taking the lock this process holds again is a no-op, not a conflict with itself.
    EXPECT_NO_THROW(DataFolderLock::Acquire(folder_ / "."));
}

}  // namespace
}  // namespace gs
