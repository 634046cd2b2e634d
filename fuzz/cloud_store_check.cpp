// Checking a cloud save's file on arbitrary bytes never crashes; a refused file yields nothing to
// apply, and an accepted one never carries a key kept locally or an empty key.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/util/Settings.h"
#include "online/CloudStoreFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool loaded = [] {
        gs::Settings::Load(std::string(GS_SOURCE_DIR) + "/content/settings.toml", "");
        return true;
    }();
    (void)loaded;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const gs::online::CloudStoreCheck check = gs::online::CheckCloudStore(input);
    if (!check.refused.empty() && !check.entries.empty()) __builtin_trap();
    for (const gs::online::CloudStoreEntry& entry : check.entries) {
        if (entry.key.empty() || gs::online::KeptLocally(entry.key)) __builtin_trap();
    }
    (void)gs::online::ReadCloudSummary(input);
    return 0;
}
