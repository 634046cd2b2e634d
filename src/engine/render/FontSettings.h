#pragma once
// Which font files draw text, read from content/fonts.toml. Faces are tried in order for each
// character: the first face that has the glyph draws it, so one text can mix Latin, Thai,
// Hangul and Han characters. Folders are searched in order; relative ones are taken from the
// folder of the settings file.
#include <cstddef>
#include <string>
#include <vector>

namespace gs {

struct FontFace {
    std::string file;  // file name, searched in the folders
    int index = 0;     // face inside a collection (.ttc)
};

struct FontSettings {
    std::vector<std::string> searchDirs;
    std::vector<FontFace> regular;
    std::vector<FontFace> bold;          // may be empty: bold text then uses the regular faces
    std::size_t textCacheEntries = 512;  // rendered texts kept as textures
    std::size_t textCachePixels = 8u << 20;

    // Throws std::runtime_error naming the file (and line) when it cannot be read, is not valid
    // TOML, or lacks a regular face.
    static FontSettings Load(const std::string& tomlFile);
    // The path of a face's file: the first folder that has it; empty when none does.
    std::string Locate(const FontFace& face) const;
};

}  // namespace gs
