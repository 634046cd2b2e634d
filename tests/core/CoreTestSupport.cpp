/*
 * Gives each test an isolated start. The suite hook loads the settings and tables, the per-test
 * hook opens an empty preference file, pins the clock and resets the progress state, and the
 * tear-down releases the clock and deletes the folder.
 */
#include "core/CoreTestSupport.h"

#include <cstdlib>
#include <string>

#include "core/CCommon.h"
#include "core/DecimalMath.h"
#include "core/TickTime.h"
#include "data/CDataBase.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Log.h"
#include "engine/util/Settings.h"

namespace gs::test {

// Every suite starts from the fixture tables, whatever an earlier suite in the same run loaded.
void CoreTest::SetUpTestSuite() {
    Settings::Load(std::string(GS_SOURCE_DIR) + "/content/settings.toml", "");
    ContentPaths::SetContentRoot(std::string(GS_SOURCE_DIR) + "/tests/core/fixtures");
    CDataBase::Init();
}

void CoreTest::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gs_core_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    // mkdtemp has filled in the X characters in place, so pattern now names the created folder.
    // PrefsFile builds on dir_, so this precedes Open.
    dir_ = pattern;
    PlayerPrefs::Open(PrefsFile());
    TickTime::SetClock([] { return kFixedNowTicks; });
    CCommon::ResetState();
    CCommon::SetDefault();
    ResetSaturatedLog();
    Log::Clear();
}

void CoreTest::TearDown() {
    TickTime::SetClock({});
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

int64_t TicksFromNow(double seconds) {
    return kFixedNowTicks + static_cast<int64_t>(seconds * TickTime::kTicksPerSecond);
}

}  // namespace gs::test
