/*
 * Resolves resource paths to files and keeps the two base directories. Each directory lives in a
 * function-local static that takes its default on first use and that the setters overwrite;
 * ReadText goes through Find, which reads the current content root.
 */
#include "engine/util/ContentPaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace gs {
namespace {

// An installed game keeps its content in <prefix>/share/gildedspires beside <prefix>/bin; a
// game run from its build tree uses the source tree's content.
std::string DefaultContentRoot() {
    std::error_code error;
    // The error overload keeps a failed link read from throwing; the build-time directory is used
    // then.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // Two parent steps drop the program name and its folder: /usr/bin/game leads to
        // /usr/share/gildedspires.
        const std::filesystem::path installed =
            program.parent_path().parent_path() / "share" / "gildedspires";
        // The settings file marks a real installation, so a mere folder of that name is not
        // enough.
        if (std::filesystem::is_regular_file(installed / "settings.toml", error))
            return installed.string();
    }
    return GS_CONTENT_DIR;
}

std::string& ContentRootStorage() {
    // Even a first call from the setter works out the default before replacing it.
    static std::string root = DefaultContentRoot();
    return root;
}

std::string DefaultDataDir() {
    // An empty variable counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::string(xdg) + "/gildedspires";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::string(home) + "/.local/share/gildedspires";
    }
    // With neither variable set, the path is relative to the working directory.
    return "gildedspires-data";
}

std::string& DataDirStorage() {
    static std::string dir = DefaultDataDir();
    return dir;
}

}  // namespace

void ContentPaths::SetContentRoot(std::string root) { ContentRootStorage() = std::move(root); }
const std::string& ContentPaths::ContentRoot() { return ContentRootStorage(); }
void ContentPaths::SetDataDir(std::string dir) { DataDirStorage() = std::move(dir); }
const std::string& ContentPaths::DataDir() { return DataDirStorage(); }

std::optional<std::string> ContentPaths::Find(std::string_view resourcePath,
                                              std::initializer_list<std::string_view> extensions) {
    for (std::string_view ext : extensions) {
        std::filesystem::path file = ContentRoot();
        // The extension is joined to the name before the path is appended; a separate append would
        // make it a path component of its own.
        file /= std::string(resourcePath) + std::string(ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file.string();
    }
    return std::nullopt;
}

std::optional<std::string> ContentPaths::ReadText(std::string_view resourcePath) {
    auto file = Find(resourcePath, {".csv", ".txt", ".json"});
    if (!file) return std::nullopt;
    // Binary mode keeps the bytes, line endings included, as they are in the file.
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    // An empty file gives an empty string, which callers can tell from nullopt.
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace gs
