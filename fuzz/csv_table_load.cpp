// The table loader on an arbitrary file in place of one of the data tables: either a DataError or
// tables that load; never a crash. The first byte picks the table, the rest is its text.
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/CDataBase.h"
#include "data/DataError.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Settings.h"

namespace {

constexpr std::array<const char*, 7> kTables = {"artifact", "tower",  "monster_a", "hero",
                                                "text",     "skill",  "unit"};

// A private copy of the small fixture tables; each run overwrites one of them.
const std::filesystem::path& ContentCopy() {
    static const std::filesystem::path root = [] {
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("gs_fuzz_csv_" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::filesystem::copy(std::string(GS_SOURCE_DIR) + "/tests/core/fixtures/DataBase",
                              dir / "DataBase");
        gs::Settings::Load(std::string(GS_SOURCE_DIR) + "/content/settings.toml", "");
        gs::ContentPaths::SetContentRoot(dir.string());
        return dir;
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::filesystem::path file =
        ContentCopy() / "DataBase" / (std::string(kTables[data[0] % kTables.size()]) + ".csv");
    const std::filesystem::path original =
        std::filesystem::path(GS_SOURCE_DIR) / "tests/core/fixtures/DataBase" / file.filename();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    try {
        gs::CDataBase::Init();
        (void)gs::CDataBase::Validate();
    } catch (const gs::DataError&) {
    }
    std::filesystem::copy_file(original, file, std::filesystem::copy_options::overwrite_existing);
    return 0;
}
