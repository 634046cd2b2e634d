#pragma once
// Draws cut sprite images straight into an ARGB8888 image with the same bytes SDL's software
// blitter writes, but faster: each image knows, row by row, where its pixels are fully
// transparent (skipped), fully opaque (copied) or translucent (blended), so the blend runs only
// where it changes something.
#include <cstdint>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/render/SdlHandles.h"

namespace gs {

// How a sprite is combined with the image below it, as SDL would combine it.
enum class BlitBlend : uint8_t {
    Copy,       // no blending: the sprite's pixels replace the image's
    Alpha,      // blended by the sprite's own alpha
    Modulated,  // colour and alpha first multiplied by a tint, then blended
    // Modulated by an opaque tint that PremultiplyTint has already applied to the image
    Premultiplied,
};

// The blend SDL picks for a texture drawn with `tint` (blending on when `blended`).
BlitBlend BlendFor(bool blended, Rgba tint);

// Multiplies each pixel's colour by an opaque tint and then by its own alpha, as SDL's tinted
// blend does before it blends: drawn Premultiplied, the result gives the bytes of the original
// drawn Modulated by that tint, with less work each time.
void PremultiplyTint(SDL_Surface* surface, Rgba tint);

// An ARGB8888 image with its rows split into runs of visible pixels.
class BlitImage {
  public:
    BlitImage() = default;
    explicit BlitImage(SurfacePtr pixels);

    SDL_Surface* Pixels() const { return pixels_.get(); }
    bool Empty() const { return !pixels_; }

    // Draws the image with its top-left corner at (x, y) of `target`, inside `clip` (pixels
    // of the target; also kept inside the target).
    void Draw(SDL_Surface* target, int x, int y, const SDL_Rect& clip, BlitBlend blend,
              Rgba tint) const;

  private:
    struct Run {
        int begin = 0;
        int end = 0;
        bool opaque = false;
    };
    void FindRuns();
    void DrawRow(const uint32_t* src, uint32_t* dst, int row, int from, int to, BlitBlend blend,
                 Rgba tint) const;

    SurfacePtr pixels_;
    std::vector<Run> runs_;
    std::vector<uint32_t> rowStart_;  // runs of row y: rowStart_[y] up to rowStart_[y + 1]
};

}  // namespace gs
