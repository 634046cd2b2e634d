// ImportXml on arbitrary bytes never crashes, and a document it accepts exports to a single line
// that imports again to the same export.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/prefs/PlayerPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    try {
        gs::PlayerPrefs::ImportXml(input);
    } catch (const std::runtime_error&) {
        return 0;
    }
    const std::string exported = gs::PlayerPrefs::ExportXml();
    if (exported.find_first_of("\r\n") != std::string::npos) __builtin_trap();
    gs::PlayerPrefs::ImportXml(exported);  // throwing here is a finding too
    if (gs::PlayerPrefs::ExportXml() != exported) __builtin_trap();
    return 0;
}
