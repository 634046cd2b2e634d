/*
 * Paints a finished layout into one ARGB image. Runs are rendered by SDL_ttf one at a time,
 * converted to ARGB8888 and blended by hand at the positions the layout chose. Drawing must use
 * the same spec as the layout, since faces, pixel size and outline are looked up from it again.
 */
#include "engine/render/TextRasterizer.h"

#include <algorithm>
#include <stdexcept>

namespace gs {
namespace {

// Blends straight-alpha pixels, weighting each colour by its own alpha. White at alpha 128 over
// opaque black gives outA = 65025, channels of 128 and alpha 255. The largest numerator, about 255
// * 65025, still fits in 32 bits.
uint32_t Over(uint32_t d, uint32_t s, uint32_t alphaScale) {
    const uint32_t sa = ((s >> 24) * alphaScale + 127) / 255;
    if (sa == 0) return d;
    const uint32_t da = d >> 24;
    const uint32_t outA = sa * 255 + da * (255 - sa);  // scaled by 255
    if (outA == 0) return 0;
    auto channel = [&](int shift) {
        const uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
        return ((sc * sa * 255 + dc * da * (255 - sa)) + outA / 2) / outA;
    };
    return ((outA + 127) / 255) << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

// Takes ownership of the surface and passes null through, so the caller tests for failure once.
SurfacePtr ToArgb(SDL_Surface* s) {
    SurfacePtr owned(s);
    if (!owned || owned->format->format == SDL_PIXELFORMAT_ARGB8888) return owned;
    return SurfacePtr(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

}  // namespace

void CompositeOver(SDL_Surface* dst, const SDL_Surface* src, int x, int y, uint8_t alpha) {
    // Clips to both surfaces: with x = -3, drawing starts at target column 0 and source column 3.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(dst->w, x + src->w), y1 = std::min(dst->h, y + src->h);
    for (int py = y0; py < y1; ++py) {
        auto* drow =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + py * dst->pitch);
        const auto* srow = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(src->pixels) + (py - y) * src->pitch);
        for (int px = x0; px < x1; ++px) drow[px] = Over(drow[px], srow[px - x], alpha);
    }
}

TextLayout TextRasterizer::Layout(const TextSpec& spec) {
    ++work_.layouts;
    return layouter_.Layout(spec);
}

SurfacePtr TextRasterizer::Rasterize(const TextSpec& spec, const TextLayout& layout) {
    if (layout.width <= 0 || layout.height <= 0) return nullptr;
    ++work_.rasters;
    SurfacePtr target = MakeArgbSurface(layout.width, layout.height);
    // The whole outline pass comes first, so one run's outline cannot cover a neighbour's letters.
    if (spec.outline > 0) DrawRuns(spec, layout, target.get(), true);
    DrawRuns(spec, layout, target.get(), false);
    return target;
}

void TextRasterizer::DrawRuns(const TextSpec& spec, const TextLayout& layout, SDL_Surface* target,
                              bool outlinePass) {
    for (const TextLine& line : layout.lines) {
        for (const TextSegment& segment : line.segments) {
            TTF_Font* plain = fonts_.Font(segment.face, spec.bold, spec.pixelSize);
            TTF_Font* font =
                outlinePass ? fonts_.Font(segment.face, spec.bold, spec.pixelSize, spec.outline)
                            : plain;
            MeasureRun(font, segment);  // sets the run's script on this font instance
            const Rgba c = outlinePass ? spec.outlineColor : segment.color;
            // Outlines fade with their letters: outline alpha 200 and text alpha 128 give 100.
            const uint8_t alpha =
                outlinePass ? static_cast<uint8_t>(c.a * segment.color.a / 255) : c.a;
            // Glyphs are rendered opaque because the compositing step applies the alpha; passing
            // it here too would apply it twice.
            SurfacePtr glyphs = ToArgb(
                TTF_RenderUTF8_Blended(font, segment.utf8.c_str(), SDL_Color{c.r, c.g, c.b, 255}));
            if (!glyphs) continue;  // nothing to draw (SDL_ttf refuses texts of zero width)
            const int shift = outlinePass ? spec.outline : 0;
            // Aligns each face on the line's baseline: baseline 20 and ascent 16 put it 4 pixels
            // down. The outlined image has a border on each side, so it moves back by the outline
            // width.
            const int y = line.top + line.baseline - TTF_FontAscent(plain) - shift;
            CompositeOver(target, glyphs.get(), line.x + segment.x - shift, y, alpha);
        }
    }
}

}  // namespace gs
