/*
 * Pairs an in-memory surface with the software renderer that draws into it, and reads single
 * pixels back out.
 */
#include "engine/render/OffscreenOutput.h"

#include <stdexcept>
#include <string>

namespace gs {

OffscreenOutput::OffscreenOutput(SizeI size) {
    if (size.w <= 0 || size.h <= 0)
        throw std::invalid_argument("off-screen image size must be above zero");
    surface_ = MakeArgbSurface(size.w, size.h);
    // The renderer keeps drawing into this surface, so the surface has to outlive it.
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_)
        throw std::runtime_error(std::string("cannot create the software renderer: ") +
                                 SDL_GetError());
}

OffscreenOutput::~OffscreenOutput() {
    renderer_.reset();  // before the surface it draws into
}

Rgba OffscreenOutput::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h)
        throw std::out_of_range("pixel outside the image");
    // SDL may batch draw calls, so pending ones are carried out before the memory is read.
    SDL_RenderFlush(renderer_.get());
    const auto* row = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch);
    const uint32_t p = row[x];
    // Each cast keeps the low byte: 0xFF102030 gives red 0x10, green 0x20, blue 0x30 and alpha
    // 0xFF.
    return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
            static_cast<uint8_t>(p >> 24)};
}

}  // namespace gs
