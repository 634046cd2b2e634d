// The table loader on an arbitrary file in place of one of the data tables: either a DataError or
// tables that load; never a crash. The first byte picks the table, the rest is its text.
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/CDataBase.h"
#include "data/DataError.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Settings.h"

namespace {

constexpr std::array<const char*, 7> kTables = {"artifact", "tower", "monster_a", "hero",
                                                "text",     "skill", "unit"};

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Streams retry a write a signal interrupts (libFuzzer's timers send them); a file copy does not.
void WriteAll(const std::filesystem::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// A private copy of the small fixture tables; each run overwrites one of them and puts it back.
struct ContentCopy {
    ContentCopy() {
        root = std::filesystem::temp_directory_path() / ("gs_fuzz_csv_" + std::to_string(getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "DataBase");
        const std::filesystem::path fixtures =
            std::filesystem::path(GS_SOURCE_DIR) / "tests/core/fixtures/DataBase";
        for (const char* table : kTables) {
            const std::string name = std::string(table) + ".csv";
            originals.emplace_back(ReadAll(fixtures / name));
            WriteAll(root / "DataBase" / name, originals.back());
        }
        gs::Settings::Load(std::string(GS_SOURCE_DIR) + "/content/settings.toml", "");
        gs::ContentPaths::SetContentRoot(root.string());
    }
    std::filesystem::path File(size_t table) const {
        return root / "DataBase" / (std::string(kTables[table]) + ".csv");
    }

    std::filesystem::path root;
    std::vector<std::string> originals;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ContentCopy content;
    if (size == 0) return 0;
    const size_t table = data[0] % kTables.size();
    WriteAll(content.File(table),
             std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    try {
        gs::CDataBase::Init();
        (void)gs::CDataBase::Validate();
    } catch (const gs::DataError&) {
    }
    WriteAll(content.File(table), content.originals[table]);
    return 0;
}
