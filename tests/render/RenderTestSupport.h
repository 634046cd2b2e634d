#pragma once
// Shared pieces of the renderer tests: the game's font settings, small atlases made in code and
// an off-screen renderer at the design size.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/FontSet.h"
#include "engine/render/OffscreenOutput.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteCatalog.h"

namespace gs::test {

inline std::string FontSettingsPath() { return std::string(GS_SOURCE_DIR) + "/content/fonts.toml"; }

inline std::unique_ptr<FontSet> OpenGameFonts() {
    return std::make_unique<FontSet>(FontSettings::Load(FontSettingsPath()));
}

inline uint32_t Argb(Rgba c) {
    return static_cast<uint32_t>(c.a) << 24 | c.r << 16 | c.g << 8 | c.b;
}

// Fills x0 <= x < x1, y0 <= y < y1 (top-left origin) of an ARGB8888 surface.
inline void Fill(SDL_Surface* s, int x0, int y0, int x1, int y1, Rgba c) {
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    SDL_FillRect(s, &r, Argb(c));
}

// A fresh temporary folder for one test.
inline std::filesystem::path TempFolder(const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / ("gs_render_" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

struct OffscreenRig {
    explicit OffscreenRig(SizeI size = {720, 1280}) {
        auto output = std::make_unique<OffscreenOutput>(size);
        image = output.get();
        renderer = std::make_unique<SdlRenderer>(std::move(output), OpenGameFonts());
    }
    Rgba Pixel(int x, int y) const { return image->PixelAt(x, y); }

    OffscreenOutput* image = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
};

}  // namespace gs::test
