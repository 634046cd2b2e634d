// iconmaker: the desktop icons of the package, cut from the game's own sprite atlases.
//   iconmaker ART_FOLDER SPRITE OUT_FOLDER SIZE...
// writes OUT_FOLDER/SIZExSIZE/apps/gildedspires.png for each SIZE (the hicolor theme's layout),
// the sprite scaled into the square with its proportions kept.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/render/ImageResample.h"
#include "engine/render/SpriteCatalog.h"

namespace {

// Scales by the longer side, so the sprite just fills the square one way and is centred the other.
// A 48x64 sprite at size 32 has scale 0.5, becomes 24x32 and lands at x 4, y 0.
gs::SurfacePtr SquareIcon(const SDL_Surface* atlas, const gs::Sprite& sprite, int size) {
    const float scale =
        static_cast<float>(size) / static_cast<float>(std::max(sprite.rect.w, sprite.rect.h));
    const int w = std::max(1, static_cast<int>(static_cast<float>(sprite.rect.w) * scale));
    // The cast rounds down, so a very thin sprite could reach 0 pixels; a 200x2 one at size 16
    // gives 0.16, which the floor of 1 turns into a one-pixel line.
    const int h = std::max(1, static_cast<int>(static_cast<float>(sprite.rect.h) * scale));
    gs::SurfacePtr scaled = gs::ResampleRegion(atlas, sprite.rect, w, h);
    gs::SurfacePtr square = gs::MakeArgbSurface(size, size);
    if (!scaled || !square) throw std::runtime_error(SDL_GetError());
    SDL_FillRect(square.get(), nullptr, 0);
    // Copies colour and alpha as they are. Blending onto the cleared, transparent square would
    // multiply the colours by their alpha and darken soft edges.
    SDL_SetSurfaceBlendMode(scaled.get(), SDL_BLENDMODE_NONE);
    SDL_Rect at{(size - w) / 2, (size - h) / 2, w, h};
    SDL_BlitSurface(scaled.get(), nullptr, square.get(), &at);
    return square;
}

void WriteIcon(const SDL_Surface* atlas, const gs::Sprite& sprite,
               const std::filesystem::path& outFolder, int size) {
    const std::string side = std::to_string(size);
    const std::filesystem::path folder = outFolder / (side + "x" + side) / "apps";
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "gildedspires.png").string();
    // The surface is a temporary that lives until this whole condition has been evaluated, so the
    // raw pointer stays valid during the save.
    if (IMG_SavePNG(SquareIcon(atlas, sprite, size).get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file + ": " + IMG_GetError());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::cerr << "usage: iconmaker ART_FOLDER SPRITE OUT_FOLDER SIZE...\n";
        return 2;
    }
    try {
        gs::SpriteCatalog catalog;
        catalog.LoadFolder(argv[1]);
        const gs::Sprite& sprite = catalog.Get(argv[2]);
        const gs::SurfacePtr atlas = sprite.atlas->Decode();  // the catalog only sizes its atlases
        // Sizes are handled in order, and text that is no number makes std::stoi throw, so icons
        // written before a bad size stay on disk.
        for (int i = 4; i < argc; ++i) WriteIcon(atlas.get(), sprite, argv[3], std::stoi(argv[i]));
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "iconmaker: " << e.what() << '\n';
        return 1;
    }
}
