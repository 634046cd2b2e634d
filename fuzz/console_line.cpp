// The console's line handler on arbitrary lines, in one game booted once (state carries over
// from line to line as in a session): never a crash, and every line answers OK, ERR or nothing.
// Lines that advance time, write files outside the data folder or end the session are left out:
// their bounds are tested, and a fuzzer must not write where its input points.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "console/ConsoleStartup.h"
#include "console/LineWords.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Log.h"

namespace {

void BootOnce() {
    static const bool booted = [] {
        const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                          ("gs_fuzz_console_" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        gs::ContentPaths::SetContentRoot(std::string(GS_SOURCE_DIR) + "/content");
        gs::ContentPaths::SetDataDir(dir.string());
        if (!gs::StartConsoleGame(gs::ConsoleOptions{}).empty()) __builtin_trap();
        // The game stays up to the end of the process; its teardown at exit (the statics it uses
        // go in an order the console's own ending avoids) is not what this target runs.
        std::atexit([] { std::_Exit(0); });
        return true;
    }();
    (void)booted;
}

bool LeftOut(std::string_view line) {
    static constexpr std::array<std::string_view, 4> kLeftOut = {"tick", "wait", "shot", "quit"};
    const gs::LineWords words = gs::SplitLine(line);
    if (words.name == "pref") return !words.args.words.empty() && words.args.words[0] == "import";
    return std::find(kLeftOut.begin(), kLeftOut.end(), words.name) != kLeftOut.end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BootOnce();
    gs::Log::Clear();  // the log keeps its lines in memory
    std::string_view line(reinterpret_cast<const char*>(data), size);
    line = line.substr(0, line.find('\n'));
    if (LeftOut(line)) return 0;
    const std::string reply = gs::RunConsoleLine(line);
    if (!reply.empty() && !reply.starts_with("OK") && !reply.starts_with("ERR")) __builtin_trap();
    return 0;
}
