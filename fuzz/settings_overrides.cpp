// The settings override file on arbitrary bytes: either refused with a runtime_error, or every
// whole-number setting afterwards holds a value its own setter takes again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/util/Settings.h"

namespace {

const std::string& OverrideFile() {
    static const std::string file = "/tmp/gs_fuzz_settings_" + std::to_string(getpid()) + ".toml";
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(OverrideFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        gs::Settings::Load(std::string(GS_SOURCE_DIR) + "/content/settings.toml", OverrideFile());
    } catch (const std::runtime_error&) {
        return 0;
    }
    for (const std::string& key : gs::Settings::Keys()) {
        int64_t value = 0;
        try {
            value = gs::Settings::Int(key);
        } catch (const std::invalid_argument&) {
            continue;  // not a whole-number setting
        }
        gs::Settings::Set(key, std::to_string(value));
    }
    return 0;
}
