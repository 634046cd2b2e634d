// Loading an arbitrary plain save record (spaces stand for its separator): never a crash; what
// loads saves to a record that loads again to the same record.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Log.h"
#include "engine/util/Settings.h"

namespace {

void SetUpOnce() {
    static const bool done = [] {
        gs::Settings::Load(std::string(GS_SOURCE_DIR) + "/content/settings.toml", "");
        gs::ContentPaths::SetContentRoot(std::string(GS_SOURCE_DIR) + "/tests/core/fixtures");
        gs::CDataBase::Init();
        // Memory-backed where there is one: every load of a bad record writes the store.
        const std::filesystem::path dir = std::filesystem::exists("/dev/shm")
                                              ? "/dev/shm"
                                              : std::filesystem::temp_directory_path();
        gs::PlayerPrefs::Open(
            (dir / ("gs_fuzz_save_" + std::to_string(getpid()) + ".xml")).string());
        return true;
    }();
    (void)done;
}

std::string LoadAndSave() {
    gs::CCommon::ResetState();
    gs::CCommon::SetDefault();
    gs::CCommon::Load();
    gs::CCommon::Save();
    return gs::PlayerPrefs::GetString("save04", "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetUpOnce();
    gs::Log::Clear();  // the log keeps its lines in memory
    std::string record(reinterpret_cast<const char*>(data), size);
    std::replace(record.begin(), record.end(), ' ', 'k');
    gs::PlayerPrefs::DeleteAll();
    gs::PlayerPrefs::SetString("save04", record);
    const std::string saved = LoadAndSave();
    gs::PlayerPrefs::DeleteAll();
    gs::PlayerPrefs::SetString("save04", saved);
    if (LoadAndSave() != saved) __builtin_trap();
    return 0;
}
