#pragma once
// The open fonts: each face of the settings at each pixel size and outline width in use,
// opened on first use. Also answers which face draws a character.
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/FontSettings.h"
#include "engine/render/SdlHandles.h"

namespace gs {

class FontSet {
  public:
    // Opens every listed face that can be found. Throws std::runtime_error listing the folders
    // searched when no regular face can be opened. Faces that are missing are reported by
    // Missing() and skipped.
    explicit FontSet(FontSettings settings);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    int FaceCount(bool bold) const { return static_cast<int>(Faces(bold).size()); }
    // The first face that has a glyph for `cp`; 0 when none has (the main face then draws its
    // missing-glyph box).
    int FaceFor(char32_t cp, bool bold);
    bool HasGlyph(int face, bool bold, char32_t cp);
    // The face at a pixel size with an outline width (0 = plain); opened on first use.
    TTF_Font* Font(int face, bool bold, int pixelSize, int outline = 0);

    const FontSettings& Settings() const { return settings_; }
    // Files of the settings that were not found or could not be opened.
    const std::vector<std::string>& Missing() const { return missing_; }

  private:
    struct OpenFace {
        std::string path;
        int index = 0;
        FontPtr probe;  // a small instance to ask for glyphs
    };
    const std::vector<OpenFace>& Faces(bool bold) const { return bold ? bold_ : regular_; }
    std::vector<OpenFace> OpenFaces(const std::vector<FontFace>& faces);

    FontSettings settings_;
    std::vector<OpenFace> regular_;
    std::vector<OpenFace> bold_;
    std::vector<std::string> missing_;
    std::unordered_map<char32_t, int> faceOfChar_[2];
    std::map<std::tuple<bool, int, int, int>, FontPtr> sized_;
};

}  // namespace gs
