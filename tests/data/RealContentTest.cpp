/*
 * Loads the real tables from the source tree's content folder and reports what CDataBase::Validate
 * finds wrong in them. The content root is process-wide, so the test remembers the old one and
 * puts it back at the end.
 */
#include <gtest/gtest.h>

#include "data/CDataBase.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Settings.h"

namespace gs {
namespace {

// The shipped tables load, every tower has its monsters and every named text exists.
TEST(RealContent, LoadsWithoutProblems) {
    const std::string previousRoot = ContentPaths::ContentRoot();
    ContentPaths::SetContentRoot(std::string(GS_SOURCE_DIR) + "/content");
    Settings::Load(std::string(GS_SOURCE_DIR) + "/content/settings.toml", "");
    ASSERT_NO_THROW(CDataBase::Init());
    EXPECT_FALSE(CDataBase::artifact().empty());
    EXPECT_FALSE(CDataBase::tower().empty());
    EXPECT_FALSE(CDataBase::hero().empty());
    EXPECT_FALSE(CDataBase::skill().empty());
    EXPECT_FALSE(CDataBase::unit().empty());
    EXPECT_FALSE(CDataBase::text().empty());
    // Each problem becomes its own non-fatal failure, so one run lists them all.
    for (const std::string& problem : CDataBase::Validate()) ADD_FAILURE() << problem;
    ContentPaths::SetContentRoot(previousRoot);
}

}  // namespace
}  // namespace gs
