/*
 * Reads the font settings from a TOML file and finds font files on disk. Load turns parse errors
 * and missing required entries into one kind of exception that starts with the file name, and
 * fills in defaults for optional values. Locate is separate and looks at the disk on each call, so
 * Load succeeds even when the listed fonts are not installed.
 */
#include "engine/render/FontSettings.h"

#include <toml++/toml.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace gs {
namespace {

[[noreturn]] void Fail(const std::string& file, const std::string& what) {
    throw std::runtime_error(file + ": " + what);
}

// A missing key, or one that is not an array, gives an empty list; Load decides whether that is an
// error, and it is one only for the regular faces.
std::vector<FontFace> ReadFaces(const toml::table& root, const char* key, const std::string& file) {
    std::vector<FontFace> faces;
    const toml::array* list = root[key].as_array();
    if (list == nullptr) return faces;
    for (const toml::node& node : *list) {
        const toml::table* entry = node.as_table();
        const auto line = std::to_string(node.source().begin.line);
        if (entry == nullptr)
            Fail(file, "line " + line + ": each [[" + key + "]] entry must be a table");
        FontFace face;
        // A file that is absent or not a string becomes empty here and is rejected below with its
        // line.
        face.file = (*entry)["file"].value_or(std::string());
        face.index = static_cast<int>((*entry)["index"].value_or(int64_t{0}));
        if (face.file.empty()) Fail(file, "line " + line + ": a font face needs a file");
        faces.push_back(std::move(face));
    }
    return faces;
}

}  // namespace

FontSettings FontSettings::Load(const std::string& tomlFile) {
    toml::table root;
    try {
        root = toml::parse_file(tomlFile);
    } catch (const toml::parse_error& e) {
        std::ostringstream what;
        what << "line " << e.source().begin.line << ": " << e.description();
        Fail(tomlFile, what.str());
    }
    FontSettings settings;
    const std::filesystem::path base = std::filesystem::path(tomlFile).parent_path();
    if (const toml::array* dirs = root["search_dirs"].as_array()) {
        for (const toml::node& dir : *dirs) {
            // Entries that are not strings become empty paths and are skipped.
            std::filesystem::path p = dir.value_or(std::string());
            if (p.empty()) continue;
            // With settings in "content/fonts.toml", a folder "fonts" becomes "content/fonts",
            // whatever the working directory holds.
            settings.searchDirs.push_back((p.is_absolute() ? p : base / p).string());
        }
    }
    settings.regular = ReadFaces(root, "regular", tomlFile);
    settings.bold = ReadFaces(root, "bold", tomlFile);
    if (settings.regular.empty()) Fail(tomlFile, "no [[regular]] font face is listed");
    settings.textCacheEntries =
        static_cast<std::size_t>(root["text_cache"]["entries"].value_or(int64_t{512}));
    settings.textCachePixels =
        static_cast<std::size_t>(root["text_cache"]["pixels"].value_or(int64_t{8} << 20));
    if (settings.textCacheEntries == 0) Fail(tomlFile, "text_cache.entries must be at least 1");
    return settings;
}

std::string FontSettings::Locate(const FontFace& face) const {
    std::error_code ec;
    for (const std::string& dir : searchDirs) {
        std::filesystem::path p = std::filesystem::path(dir) / face.file;
        // The error_code form does not throw on a file system error, so a folder that cannot be
        // read counts as not having the file and the search goes on.
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

}  // namespace gs
