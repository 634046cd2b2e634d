/*
 * Resizes regions of a surface in two passes, first along each source row and then down the
 * columns of that result, with colours weighted by alpha in between. ResampleRegion runs this once
 * for a whole image, ComposeSliced once for each piece that PlanSlices lays out. ApplyTint and
 * CopyRegion bypass the filter and work directly on the packed 32-bit pixels, the former in place.
 * Callers must keep the region inside the source, since pixels are read without a bounds check.
 */
#include "engine/render/ImageResample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace gs {
namespace {

using Premul = std::array<float, 4>;  // a, r·a, g·a, b·a

uint32_t PixelAt(const SDL_Surface* s, int x, int y) {
    // The pitch counts bytes and may exceed four times the width, so the row offset is added
    // before the cast to 32-bit pixels.
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                             y * s->pitch)[x];
}

uint32_t* RowOf(SDL_Surface* s, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
}

// Alpha becomes 0–1 while colours stay on the 0–255 scale: 0x80FF0000 gives an alpha of about
// 0.502 and a weighted red of 128.
Premul ToPremul(uint32_t p) {
    const float a = static_cast<float>(p >> 24) / 255.0f;
    return {a, static_cast<float>((p >> 16) & 0xFF) * a, static_cast<float>((p >> 8) & 0xFF) * a,
            static_cast<float>(p & 0xFF) * a};
}

uint32_t FromPremul(const Premul& c) {
    // Without alpha there is no colour to recover, and the division below would be by zero.
    if (c[0] <= 0.0f) return 0;
    auto ch = [&](float v) {
        // Adding 0.5 makes the truncating cast round to nearest.
        return static_cast<uint32_t>(std::clamp(v / c[0], 0.0f, 255.0f) + 0.5f);
    };
    const auto a = static_cast<uint32_t>(std::clamp(c[0], 0.0f, 1.0f) * 255.0f + 0.5f);
    return a << 24 | ch(c[1]) << 16 | ch(c[2]) << 8 | ch(c[3]);
}

struct Tap {
    int index;
    float weight;
};

// For each output position, the source samples and weights of a tent filter whose width grows
// with the reduction, so shrinking averages and enlarging interpolates.
std::vector<std::vector<Tap>> Taps(int srcSize, int dstSize) {
    std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(dstSize));
    const float scale = static_cast<float>(dstSize) / static_cast<float>(srcSize);
    // In source pixels: halving an image gives a reach of 2 to each side, while enlarging keeps 1,
    // which blends the two nearest samples.
    const float support = std::max(1.0f, 1.0f / scale);
    for (int d = 0; d < dstSize; ++d) {
        // Lines up pixel centres rather than corners: going from 4 pixels to 2, output 0 lands at
        // 0.5 / 0.5 - 0.5 = 0.5, midway between source pixels 0 and 1.
        const float center = (static_cast<float>(d) + 0.5f) / scale - 0.5f;
        const int lo = static_cast<int>(std::floor(center - support)),
                  hi = static_cast<int>(std::ceil(center + support));
        float total = 0;
        auto& list = taps[static_cast<std::size_t>(d)];
        for (int s = lo; s <= hi; ++s) {
            const float w = 1.0f - std::fabs(static_cast<float>(s) - center) / support;
            if (w <= 0) continue;
            // Positions past the edge repeat the edge pixel, so one index can appear twice. In the
            // 4 to 2 case, positions -1 to 2 weigh 0.25, 0.75, 0.75 and 0.25, and -1 counts as
            // pixel 0.
            list.push_back({std::clamp(s, 0, srcSize - 1), w});
            total += w;
        }
        // Makes the weights sum to 1 so that a flat colour keeps its value. The nearest sample is
        // at most half a pixel away, so the total cannot be zero.
        for (Tap& t : list) t.weight /= total;
    }
    return taps;
}

// Resamples `region` of `src` into the rectangle `out` of `dst`.
void ResampleInto(const SDL_Surface* src, const RectI& region, SDL_Surface* dst, const RectI& out,
                  bool flipX, bool flipY) {
    // Slices with a zero border or no room for a middle arrive here without a size, and Taps needs
    // sizes above zero for its divisions.
    if (region.w <= 0 || region.h <= 0 || out.w <= 0 || out.h <= 0) return;
    const auto xTaps = Taps(region.w, out.w);
    const auto yTaps = Taps(region.h, out.h);
    // Holds every source row at output width, because the vertical pass blends several rows for
    // one output row.
    std::vector<Premul> rows(static_cast<std::size_t>(region.h) * static_cast<std::size_t>(out.w));
    for (int sy = 0; sy < region.h; ++sy) {
        for (int dx = 0; dx < out.w; ++dx) {
            Premul acc{};
            for (const Tap& t : xTaps[static_cast<std::size_t>(dx)]) {
                Premul p = ToPremul(PixelAt(src, region.x + t.index, region.y + sy));
                for (int c = 0; c < 4; ++c)
                    acc[static_cast<std::size_t>(c)] += p[static_cast<std::size_t>(c)] * t.weight;
            }
            rows[static_cast<std::size_t>(sy) * static_cast<std::size_t>(out.w) +
                 static_cast<std::size_t>(dx)] = acc;
        }
    }
    for (int dy = 0; dy < out.h; ++dy) {
        // Mirroring changes only where a result is written; the filtering is the same either way.
        uint32_t* row = RowOf(dst, out.y + (flipY ? out.h - 1 - dy : dy));
        for (int dx = 0; dx < out.w; ++dx) {
            Premul acc{};
            for (const Tap& t : yTaps[static_cast<std::size_t>(dy)]) {
                const Premul& p =
                    rows[static_cast<std::size_t>(t.index) * static_cast<std::size_t>(out.w) +
                         static_cast<std::size_t>(dx)];
                for (int c = 0; c < 4; ++c)
                    acc[static_cast<std::size_t>(c)] += p[static_cast<std::size_t>(c)] * t.weight;
            }
            row[out.x + (flipX ? out.w - 1 - dx : dx)] = FromPremul(acc);
        }
    }
}

}  // namespace

SurfacePtr ResampleRegion(const SDL_Surface* src, const RectI& region, int width, int height,
                          bool flipX, bool flipY) {
    // A surface is at least 1 x 1 even when asked for nothing; ResampleInto then gets the real
    // size and leaves that pixel untouched.
    SurfacePtr dst = MakeArgbSurface(std::max(1, width), std::max(1, height));
    ResampleInto(src, region, dst.get(), {0, 0, width, height}, flipX, flipY);
    return dst;
}

std::array<SlicePiece, 9> PlanSlices(const RectI& region, const SpriteBorder& border, int width,
                                     int height, float borderScale) {
    const float l = static_cast<float>(border.left) * borderScale,
                r = static_cast<float>(border.right) * borderScale;
    const float t = static_cast<float>(border.top) * borderScale,
                b = static_cast<float>(border.bottom) * borderScale;
    // One factor serves both axes so corners keep their proportions: borders of 30 + 30 in a width
    // of 40 give 2/3, which shrinks the top and bottom borders as well.
    float fit = 1.0f;
    if (l + r > static_cast<float>(width)) fit = std::min(fit, static_cast<float>(width) / (l + r));
    if (t + b > static_cast<float>(height))
        fit = std::min(fit, static_cast<float>(height) / (t + b));
    auto px = [fit](float v) { return static_cast<int>(std::lround(v * fit)); };
    // Four cut lines per axis, whose differences are the piece sizes. A region 100 wide with
    // borders of 10 is cut at 0, 10, 90, 100; drawn 200 wide at a border scale of 2, it lands at
    // 0, 20, 180, 200.
    const int sx[] = {0, border.left, region.w - border.right, region.w};
    const int sy[] = {0, border.top, region.h - border.bottom, region.h};
    const int dx[] = {0, px(l), width - px(r), width};
    const int dy[] = {0, px(t), height - px(b), height};
    std::array<SlicePiece, 9> pieces{};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            pieces[static_cast<std::size_t>(row * 3 + col)] = {
                {region.x + sx[col], region.y + sy[row], sx[col + 1] - sx[col],
                 sy[row + 1] - sy[row]},
                {dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]}};
        }
    }
    return pieces;
}

SurfacePtr ComposeSliced(const SDL_Surface* src, const RectI& region, const SpriteBorder& border,
                         int width, int height, float borderScale) {
    SurfacePtr dst = MakeArgbSurface(std::max(1, width), std::max(1, height));
    for (const SlicePiece& piece : PlanSlices(region, border, width, height, borderScale)) {
        ResampleInto(src, piece.from, dst.get(), piece.to, false, false);
    }
    return dst;
}

// Alpha is kept as it is and the tint's own alpha is not used. A channel of 200 tinted by 128
// gives 25600 / 255, cut to 100.
void ApplyTint(SDL_Surface* surface, Rgba tint) {
    auto times = [](uint32_t channel, uint8_t by) { return channel * by / 255; };
    for (int y = 0; y < surface->h; ++y) {
        uint32_t* row = RowOf(surface, y);
        for (int x = 0; x < surface->w; ++x) {
            const uint32_t p = row[x];
            row[x] = (p & 0xFF000000u) | times((p >> 16) & 0xFF, tint.r) << 16 |
                     times((p >> 8) & 0xFF, tint.g) << 8 | times(p & 0xFF, tint.b);
        }
    }
}

// Moves packed pixels without converting to floats, so even the colour under fully transparent
// pixels survives.
SurfacePtr CopyRegion(const SDL_Surface* src, const RectI& region, bool flipX, bool flipY) {
    SurfacePtr dst = MakeArgbSurface(std::max(1, region.w), std::max(1, region.h));
    for (int y = 0; y < region.h; ++y) {
        uint32_t* out = RowOf(dst.get(), flipY ? region.h - 1 - y : y);
        for (int x = 0; x < region.w; ++x)
            out[flipX ? region.w - 1 - x : x] = PixelAt(src, region.x + x, region.y + y);
    }
    return dst;
}

}  // namespace gs
