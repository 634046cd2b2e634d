#include "engine/render/SpriteBlit.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace gs {
namespace {

constexpr uint32_t kAlphaShift = 24;

// Two pixels at a time, one 16-bit lane per channel. In memory an ARGB8888 pixel is B, G, R, A
// on the little-endian machines the game runs on, so lane 3 of each pixel is its alpha.
static_assert(std::endian::native == std::endian::little);
using Bytes = uint8_t __attribute__((vector_size(8)));
using Lanes = uint16_t __attribute__((vector_size(16)));
constexpr int kPixelsPerStep = 2;

uint32_t* RowOf(SDL_Surface* s, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) +
                                       static_cast<std::ptrdiff_t>(y) * s->pitch);
}

Lanes Load(const uint32_t* p) {
    Bytes b;
    std::memcpy(&b, p, sizeof b);
    return __builtin_convertvector(b, Lanes);
}

void Store(Lanes v, uint32_t* p) {
    const Bytes b = __builtin_convertvector(v, Bytes);
    std::memcpy(p, &b, sizeof b);
}

// x / 255 rounded down, exact for every product of two bytes.
Lanes Div255(Lanes x) { return (x + 1 + (x >> 8)) >> 8; }

Lanes AlphaOfEach(Lanes v) { return __builtin_shufflevector(v, v, 3, 3, 3, 3, 7, 7, 7, 7); }

// Each pixel's alpha in its colour lanes and 255 in its alpha lane.
Lanes ColourWeights(Lanes v) {
    constexpr Lanes kColourLanes = {0xFFFF, 0xFFFF, 0xFFFF, 0, 0xFFFF, 0xFFFF, 0xFFFF, 0};
    constexpr Lanes kFullAlpha = {0, 0, 0, 255, 0, 0, 0, 255};
    return (AlphaOfEach(v) & kColourLanes) | kFullAlpha;
}

// SDL's blend of pixels with their own alpha (neither 0 nor 255): each channel of both pixels
// weighed by 8-bit fractions, the source's alpha by 255.
void BlendByAlpha(const uint32_t* src, uint32_t* dst) {
    const Lanes s = Load(src), d = Load(dst);
    Store(((s * ColourWeights(s)) >> 8) + ((d * (255 - AlphaOfEach(s))) >> 8), dst);
}

// Premultiplied pixels over the destination, which keeps what their alpha leaves.
Lanes Over(Lanes premultiplied, Lanes d) {
    return premultiplied + Div255((255 - AlphaOfEach(premultiplied)) * d);
}

// SDL's blend of tinted pixels: colour and alpha times the tint, colour times its alpha, then
// the destination kept by the rest, every product divided by 255 and rounded down.
void BlendTinted(const uint32_t* src, uint32_t* dst, Lanes tint) {
    const Lanes tinted = Div255(Load(src) * tint);
    Store(Over(Div255(tinted * ColourWeights(tinted)), Load(dst)), dst);
}

void BlendPremultiplied(const uint32_t* src, uint32_t* dst) {
    Store(Over(Load(src), Load(dst)), dst);
}

// Runs `blend` over n pixels, two at a time; an odd last one goes through a padded pair.
template <class Blend>
void BlendSpan(const uint32_t* src, uint32_t* dst, int n, const Blend& blend) {
    static_assert(kPixelsPerStep == 2);
    const int pairs = n & ~1;
    for (int i = 0; i < pairs; i += kPixelsPerStep) blend(src + i, dst + i);
    if (pairs == n) return;
    const uint32_t s[kPixelsPerStep] = {src[pairs], 0};
    uint32_t d[kPixelsPerStep] = {dst[pairs], 0};
    blend(s, d);
    dst[pairs] = d[0];
}

}  // namespace

BlitBlend BlendFor(bool blended, Rgba tint) {
    if (!blended) return BlitBlend::Copy;
    return tint == Rgba::White() ? BlitBlend::Alpha : BlitBlend::Modulated;
}

void PremultiplyTint(SDL_Surface* surface, Rgba tint) {
    const uint32_t by[] = {tint.r, tint.g, tint.b};
    for (int y = 0; y < surface->h; ++y) {
        uint32_t* row = RowOf(surface, y);
        for (int x = 0; x < surface->w; ++x) {
            const uint32_t p = row[x], a = p >> kAlphaShift;
            uint32_t out = a;
            for (int i = 0; i < 3; ++i) {
                const int shift = 16 - 8 * i;
                out = out << 8 | (((p >> shift) & 0xFFu) * by[i] / 255u * a / 255u);
            }
            row[x] = out;
        }
    }
}

BlitImage::BlitImage(SurfacePtr pixels) : pixels_(std::move(pixels)) { FindRuns(); }

void BlitImage::FindRuns() {
    const int w = pixels_->w, h = pixels_->h;
    rowStart_.assign(static_cast<std::size_t>(h) + 1, 0);
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = RowOf(pixels_.get(), y);
        for (int x = 0; x < w;) {
            const uint32_t a = row[x] >> kAlphaShift;
            int end = x + 1;
            if (a == 0) {
                while (end < w && (row[end] >> kAlphaShift) == 0) ++end;
            } else {
                const bool opaque = a == 255;
                while (end < w && (row[end] >> kAlphaShift) != 0 &&
                       ((row[end] >> kAlphaShift) == 255) == opaque)
                    ++end;
                runs_.push_back({x, end, opaque});
            }
            x = end;
        }
        rowStart_[static_cast<std::size_t>(y) + 1] = static_cast<uint32_t>(runs_.size());
    }
}

void BlitImage::Draw(SDL_Surface* target, int x, int y, const SDL_Rect& clip, BlitBlend blend,
                     Rgba tint) const {
    const int left = std::max({x, clip.x, 0}), top = std::max({y, clip.y, 0});
    const int right = std::min({x + pixels_->w, clip.x + clip.w, target->w});
    const int bottom = std::min({y + pixels_->h, clip.y + clip.h, target->h});
    if (left >= right) return;
    for (int ty = top; ty < bottom; ++ty) {
        DrawRow(RowOf(pixels_.get(), ty - y), RowOf(target, ty) + left, ty - y, left - x, right - x,
                blend, tint);
    }
}

// Row `row` of the image over its columns from <= c < to; `dst` is where column `from` goes.
void BlitImage::DrawRow(const uint32_t* src, uint32_t* dst, int row, int from, int to,
                        BlitBlend blend, Rgba tint) const {
    if (blend == BlitBlend::Copy) {
        std::memcpy(dst, src + from, static_cast<std::size_t>(to - from) * 4u);
        return;
    }
    const auto first = runs_.begin() + rowStart_[static_cast<std::size_t>(row)];
    const auto last = runs_.begin() + rowStart_[static_cast<std::size_t>(row) + 1];
    const Lanes tintLanes = {tint.b, tint.g, tint.r, tint.a, tint.b, tint.g, tint.r, tint.a};
    for (auto run = first; run != last; ++run) {
        const int start = run->begin;
        int end = run->end;
        if (blend == BlitBlend::Modulated) {  // every visible pixel blends: runs join up
            while (run + 1 != last && (run + 1)->begin == end) end = (++run)->end;
        }
        const int begin = std::max(start, from), n = std::min(end, to) - begin;
        if (n <= 0) continue;
        if (blend == BlitBlend::Modulated) {
            BlendSpan(src + begin, dst + (begin - from), n,
                      [&](const uint32_t* s, uint32_t* d) { BlendTinted(s, d, tintLanes); });
        } else if (run->opaque) {
            std::memcpy(dst + (begin - from), src + begin, static_cast<std::size_t>(n) * 4u);
        } else if (blend == BlitBlend::Premultiplied) {
            BlendSpan(src + begin, dst + (begin - from), n, BlendPremultiplied);
        } else {
            BlendSpan(src + begin, dst + (begin - from), n, BlendByAlpha);
        }
    }
}

}  // namespace gs
