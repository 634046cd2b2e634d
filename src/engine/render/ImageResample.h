#pragma once
// Smooth resizing of a region of an ARGB8888 surface (a tent filter on premultiplied colour,
// so transparent edges do not darken), with optional mirroring. The software renderer draws
// scaled sprites from images made here, which is both faster and smoother than its own
// nearest-pixel scaling.
#include <array>

#include "engine/render/SdlHandles.h"
#include "engine/render/Sprite.h"

namespace gs {

SurfacePtr ResampleRegion(const SDL_Surface* src, const RectI& region, int width, int height,
                          bool flipX = false, bool flipY = false);

struct SlicePiece {
    RectI from;  // in the source image
    RectI to;    // in the output, relative to its top-left corner
};

// The nine pieces of a 9-slice drawing of `width` x `height` pixels: corners keep their size
// (`borderScale` output pixels per sprite pixel; all borders shrink alike when the output is
// smaller than them), edges stretch along one axis and the middle along both.
std::array<SlicePiece, 9> PlanSlices(const RectI& region, const SpriteBorder& border, int width,
                                     int height, float borderScale);

// The 9-slice drawing of PlanSlices as one image.
SurfacePtr ComposeSliced(const SDL_Surface* src, const RectI& region, const SpriteBorder& border,
                         int width, int height, float borderScale);

// Multiplies the colour channels by a tint as SDL's blitter does ((c · t) / 255, rounded down),
// so a surface tinted here and copied plainly equals the untinted one copied with SDL's tint.
void ApplyTint(SDL_Surface* surface, Rgba tint);

// An exact copy of `region` of `src`, mirrored as asked.
SurfacePtr CopyRegion(const SDL_Surface* src, const RectI& region, bool flipX = false,
                      bool flipY = false);

}  // namespace gs
