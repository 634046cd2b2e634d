#pragma once
// Where an SDL renderer draws: a window or an off-screen image. Both are drawn with the same
// SDL_Renderer calls, so a screenshot shows exactly what the window shows.
#include <SDL2/SDL.h>

#include "engine/render/Geometry.h"

namespace gs {

class RenderOutput {
  public:
    virtual ~RenderOutput() = default;
    virtual SDL_Renderer* Sdl() = 0;
    // The drawable size in pixels (HiDPI windows have more pixels than window points).
    virtual SizeI PixelSize() const = 0;
    // Shows the finished frame (nothing to do off-screen).
    virtual void Present() = 0;
    // True when SDL draws on the CPU: scaled sprites are then pre-scaled and cached.
    virtual bool IsSoftware() const = 0;
    // The image drawn into, when the output is one in memory (then a capture writes it as it
    // is instead of reading the pixels back into a copy); nullptr otherwise.
    virtual SDL_Surface* Image() { return nullptr; }
};

}  // namespace gs
