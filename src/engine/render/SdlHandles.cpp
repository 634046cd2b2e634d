/*
 * Makes blank surfaces; the zero fill clears alpha along with colour, and a failed creation throws
 * instead of returning null.
 */
#include "engine/render/SdlHandles.h"

#include <stdexcept>
#include <string>

namespace gs {

SurfacePtr MakeArgbSurface(int width, int height) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!s) throw std::runtime_error(std::string("cannot create a surface: ") + SDL_GetError());
    SDL_FillRect(s.get(), nullptr, 0);
    return s;
}

}  // namespace gs
