/*
 * Opens the configured font faces and hands out sized fonts from them. The constructor opens a
 * small probe of each face, which HasGlyph and FaceFor query for glyphs; Font opens the sizes
 * actually drawn and caches them. Face numbers count only the faces that opened, separately for
 * regular and bold, so a number from FaceFor must go to Font with the same bold flag.
 */
#include "engine/render/FontSet.h"

#include <stdexcept>

namespace gs {
namespace {

constexpr int kProbeSize = 16;
// Sizes and outlines in use stay open; past this many the set starts again from nothing.
constexpr std::size_t kMaxSizedFonts = 96;

void InitTtf() {
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("cannot start the font library: ") + TTF_GetError());
}

}  // namespace

FontSet::FontSet(FontSettings settings) : settings_(std::move(settings)) {
    InitTtf();
    regular_ = OpenFaces(settings_.regular);
    bold_ = OpenFaces(settings_.bold);
    if (regular_.empty()) {
        std::string folders;
        for (const std::string& dir : settings_.searchDirs) folders += "\n  " + dir;
        // A throwing constructor does not run the destructor, so the bold probes are closed and
        // the library is shut down by hand, in that order.
        bold_.clear();
        TTF_Quit();
        throw std::runtime_error(
            "no font could be opened; looked for the faces of the font settings in:" + folders);
    }
    if (bold_.empty()) {
        // Bold text falls back to the regular faces.
        for (const OpenFace& face : regular_) {
            // Each probe has a single owner, so the bold list opens its own instead of sharing the
            // regular ones. The order is kept, so a face number means the same face in both lists.
            bold_.push_back(
                {face.path, face.index,
                 FontPtr(TTF_OpenFontIndex(face.path.c_str(), kProbeSize, face.index))});
        }
    }
}

// Members are destroyed only after this body, so the fonts are closed explicitly before TTF_Quit.
FontSet::~FontSet() {
    sized_.clear();
    regular_.clear();
    bold_.clear();
    TTF_Quit();
}

std::vector<FontSet::OpenFace> FontSet::OpenFaces(const std::vector<FontFace>& faces) {
    std::vector<OpenFace> open;
    for (const FontFace& face : faces) {
        std::string path = settings_.Locate(face);
        FontPtr probe(path.empty() ? nullptr
                                   : TTF_OpenFontIndex(path.c_str(), kProbeSize, face.index));
        if (!probe) {
            missing_.push_back(face.file);
            continue;
        }
        open.push_back({std::move(path), face.index, std::move(probe)});
    }
    return open;
}

bool FontSet::HasGlyph(int face, bool bold, char32_t cp) {
    const auto& faces = Faces(bold);
    if (face < 0 || face >= static_cast<int>(faces.size())) return false;
    return TTF_GlyphIsProvided32(faces[static_cast<std::size_t>(face)].probe.get(),
                                 static_cast<Uint32>(cp)) != 0;
}

// The answer is cached, including the 0 for a character no face has. Entries never go stale,
// because the face lists do not change after construction.
int FontSet::FaceFor(char32_t cp, bool bold) {
    auto& cache = faceOfChar_[bold ? 1 : 0];
    if (auto it = cache.find(cp); it != cache.end()) return it->second;
    int found = 0;
    for (int f = 0; f < FaceCount(bold); ++f) {
        if (HasGlyph(f, bold, cp)) {
            found = f;
            break;
        }
    }
    cache.emplace(cp, found);
    return found;
}

TTF_Font* FontSet::Font(int face, bool bold, int pixelSize, int outline) {
    const auto& faces = Faces(bold);
    if (face < 0 || face >= static_cast<int>(faces.size()))
        throw std::out_of_range("no such font face");
    auto key = std::make_tuple(bold, face, pixelSize, outline);
    if (auto it = sized_.find(key); it != sized_.end()) return it->second.get();
    // Closes every sized font, so a pointer returned earlier is good only until a later call opens
    // a new size. A request already in the cache returns above and closes nothing.
    if (sized_.size() >= kMaxSizedFonts) sized_.clear();
    const OpenFace& f = faces[static_cast<std::size_t>(face)];
    FontPtr font(TTF_OpenFontIndex(f.path.c_str(), pixelSize, f.index));
    if (!font) throw std::runtime_error(f.path + ": cannot open the font: " + TTF_GetError());
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    TTF_SetFontDirection(font.get(), TTF_DIRECTION_LTR);
    if (outline > 0) TTF_SetFontOutline(font.get(), outline);
    return sized_.emplace(key, std::move(font)).first->second.get();
}

}  // namespace gs
