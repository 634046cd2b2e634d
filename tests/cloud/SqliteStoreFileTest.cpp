/*
 * Checks the permission bits of the database file: SqliteStore creates a new one as 0600, but
 * opening an existing one leaves the mode it finds.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "CloudTestSupport.h"
#include "server/store/SqliteStore.h"

namespace gs::cloud {
namespace {

mode_t ModeOf(const std::filesystem::path& file) {
    struct stat info {};
    // A missing file gives 0, which matches neither of the modes expected below.
    if (stat(file.c_str(), &info) != 0) return 0;
    return info.st_mode & 0777;
}

TEST(SqliteStoreFile, NewFileIsOwnerOnlyAndExistingKeepsItsMode) {
    test::TempFolder folder;
    const auto fresh = folder.Path() / "cloud.db";
    { SqliteStore store(fresh.string()); }
    EXPECT_EQ(ModeOf(fresh), 0600U);

    const auto shared = folder.Path() / "shared.db";
    { SqliteStore store(shared.string()); }
    ASSERT_EQ(chmod(shared.c_str(), 0640), 0);
    { SqliteStore store(shared.string()); }
    EXPECT_EQ(ModeOf(shared), 0640U);
}

}  // namespace
}  // namespace gs::cloud
