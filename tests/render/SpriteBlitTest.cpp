/*
 * Compares the engine's own blitter with SDL's, pixel by pixel, on generated surfaces. Each case
 * draws the same image at the same place, tint and clip into two identical targets, one through
 * SDL and one through BlitImage. The generated patterns vary colour and alpha in both source and
 * target, so that rounding differences in the blending show up.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/render/SpriteBlit.h"

namespace gs {
namespace {

constexpr int kImageW = 256, kImageH = 48;
constexpr int kTargetW = 300, kTargetH = 80;

// The pitch is in bytes and can include padding, so the offset is added to a byte pointer before
// the cast to pixels.
uint32_t* Row(SDL_Surface* s, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
}

// Rows with a transparent run, an opaque run and then every alpha, in colours that change
// along both axes.
SurfacePtr SpriteImage() {
    SurfacePtr s = MakeArgbSurface(kImageW, kImageH);
    for (int y = 0; y < kImageH; ++y) {
        for (int x = 0; x < kImageW; ++x) {
            // Seven shares no factor with 256, so no alpha repeats within the 196 columns of a
            // row, and the y term brings in the values that one row leaves out.
            const uint32_t a = x < 24   ? 0u
                               : x < 60 ? 255u
                                        : static_cast<uint32_t>(x * 7 + y) & 255u;
            const auto c = static_cast<uint32_t>(x * 5 + y * 3);
            Row(s.get(), y)[x] =
                a << 24 | (c & 255u) << 16 | ((255u - c) & 255u) << 8 | (c ^ 0x5Au);
        }
    }
    return s;
}

// A target whose colour and alpha vary too.
SurfacePtr Target() {
    SurfacePtr s = MakeArgbSurface(kTargetW, kTargetH);
    for (int y = 0; y < kTargetH; ++y) {
        for (int x = 0; x < kTargetW; ++x) {
            const auto v = static_cast<uint32_t>(x * 3 + y * 11);
            Row(s.get(), y)[x] = (v * 7 & 255u) << 24 | (v & 255u) << 16 | (v >> 1 & 255u) << 8 |
                                 ((v ^ 0x33u) & 255u);
        }
    }
    return s;
}

struct BlitCase {
    std::string name;
    BlitBlend blend;
    Rgba tint;
    int x, y;
    SDL_Rect clip;
};

// GoogleTest finds this overload by argument lookup and prints the case name on a failure instead
// of the raw bytes.
void PrintTo(const BlitCase& c, std::ostream* os) { *os << c.name; }

class SpriteBlitMatchesSdl : public ::testing::TestWithParam<BlitCase> {};

// The blitter writes exactly what SDL's own blit of the same surface, tint and blend writes (a
// premultiplied tint: what SDL writes for the untouched surface drawn with that tint).
TEST_P(SpriteBlitMatchesSdl, ByteForByte) {
    const BlitCase& c = GetParam();
    SurfacePtr source = SpriteImage();
    SurfacePtr bySdl = Target(), ours = Target();
    SDL_SetSurfaceBlendMode(source.get(),
                            c.blend == BlitBlend::Copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(source.get(), c.tint.r, c.tint.g, c.tint.b);
    SDL_SetSurfaceAlphaMod(source.get(), c.tint.a);
    SDL_SetClipRect(bySdl.get(), &c.clip);
    // SDL writes the clipped rectangle back into this variable, so the second blit takes its
    // position from the case again.
    SDL_Rect at{c.x, c.y, kImageW, kImageH};
    ASSERT_EQ(SDL_BlitSurface(source.get(), nullptr, bySdl.get(), &at), 0);

    if (c.blend == BlitBlend::Premultiplied) {
        // This changes the source pixels, so it has to come after SDL has drawn the untouched
        // ones.
        PremultiplyTint(source.get(), c.tint);
    } else {
        EXPECT_EQ(BlendFor(c.blend != BlitBlend::Copy, c.tint), c.blend);
    }
    // The surface is moved into the BlitImage, so source must not be used from here on.
    BlitImage(std::move(source)).Draw(ours.get(), c.x, c.y, c.clip, c.blend, c.tint);
    for (int y = 0; y < kTargetH; ++y) {
        for (int x = 0; x < kTargetW; ++x) {
            // The whole target is compared, alpha byte included, so a pixel written outside the
            // image or the clip fails as well.
            ASSERT_EQ(Row(ours.get(), y)[x], Row(bySdl.get(), y)[x]) << "at " << x << ", " << y;
        }
    }
}

constexpr SDL_Rect kWhole{0, 0, kTargetW, kTargetH};

// The positions make the 256 x 48 image cross the borders of the 300 x 80 target: at (-30, -9) it
// loses its left and top, at (120, 50) its right and bottom. In the last case the clip starts at
// (280, 60), beyond the image's end, so the target must stay unchanged.
INSTANTIATE_TEST_SUITE_P(
    Blends, SpriteBlitMatchesSdl,
    ::testing::Values(
        BlitCase{"copy", BlitBlend::Copy, Rgba::White(), 10, 5, kWhole},
        BlitCase{"alpha_over_the_edges", BlitBlend::Alpha, Rgba::White(), -30, -9, kWhole},
        BlitCase{"alpha_past_the_far_edges", BlitBlend::Alpha, Rgba::White(), 120, 50, kWhole},
        BlitCase{"tinted", BlitBlend::Modulated, Rgba{255, 219, 140, 255}, 20, 16, kWhole},
        BlitCase{"tinted_translucent_clipped", BlitBlend::Modulated, Rgba{255, 0, 0, 221}, 4, 2,
                 SDL_Rect{70, 10, 100, 25}},
        BlitCase{"tint_premultiplied", BlitBlend::Premultiplied, Rgba{90, 219, 140, 255}, -3, 20,
                 kWhole},
        BlitCase{"faded", BlitBlend::Modulated, Rgba{255, 255, 255, 34}, 30, 0, kWhole},
        BlitCase{"clip_outside", BlitBlend::Alpha, Rgba::White(), 0, 0, SDL_Rect{280, 60, 10, 10}}),
    [](const ::testing::TestParamInfo<BlitCase>& param) { return param.param.name; });

}  // namespace
}  // namespace gs
