#pragma once
// Draws a laid-out text into an RGBA image: the outline of every run first, then the letters.
// Counts its work so tests and benchmarks can tell whether a frame touched the fonts.
#include <cstdint>

#include "engine/render/SdlHandles.h"
#include "engine/render/TextLayout.h"

namespace gs {

struct FontWork {
    uint64_t layouts = 0;  // texts set (measured and wrapped)
    uint64_t rasters = 0;  // texts drawn into images
};

class TextRasterizer {
  public:
    explicit TextRasterizer(FontSet& fonts) : fonts_(fonts), layouter_(fonts) {}

    TextLayout Layout(const TextSpec& spec);
    // nullptr for a text with no pixels (empty, or only spaces without outline).
    SurfacePtr Rasterize(const TextSpec& spec, const TextLayout& layout);
    const FontWork& Work() const { return work_; }

  private:
    void DrawRuns(const TextSpec& spec, const TextLayout& layout, SDL_Surface* target,
                  bool outlinePass);

    FontSet& fonts_;
    TextLayouter layouter_;
    FontWork work_;
};

// Lays `src` over `dst` at (x, y) with the usual "over" rule on straight (not premultiplied)
// alpha, scaling the source's alpha by `alpha` (0–255). Both surfaces are ARGB8888.
void CompositeOver(SDL_Surface* dst, const SDL_Surface* src, int x, int y, uint8_t alpha = 255);

}  // namespace gs
