/*
 * Checks how the window's default size is chosen and then runs whole frames through renderers made
 * by CreateRenderer, one drawing to a window and one with no output at all. Options go in, a
 * renderer comes out, and a view must be set before items are submitted between BeginFrame and
 * EndFrame. Results are read from a captured PNG or from the frame counters.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderTestSupport.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/WindowOutput.h"

namespace gs {
namespace {

// Height decides first: 0.9 x 1080 = 972, and 972 x 720 / 1280 = 546.75 rounds to 547. On the 400
// pixel wide display that width would not fit, so the width becomes 400 and the height 400 x 1280
// / 720 = 711.
TEST(WindowOutput, DefaultSizeFitsShareOfTheDisplayHeightAtThePortraitAspect) {
    EXPECT_EQ(WindowOutput::DefaultSize({0, 0, 1920, 1080}, {720, 1280}, 0.9f), (SizeI{547, 972}));
    EXPECT_EQ(WindowOutput::DefaultSize({0, 0, 2560, 1440}, {720, 1280}, 0.9f), (SizeI{729, 1296}));
    // A display narrower than the portrait window would be: width decides.
    EXPECT_EQ(WindowOutput::DefaultSize({0, 0, 400, 1080}, {720, 1280}, 0.9f), (SizeI{400, 711}));
}

// The window backend draws with the same code as the off-screen one; the dummy video driver
// lets it run without a display.
TEST(WindowOutput, DrawsThroughTheDummyVideoDriver) {
    // SDL reads this variable when its video part starts, so it must be set before the renderer is
    // created.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    RenderTargetOptions options;
    options.kind = RenderTargetKind::Window;
    options.window.size = {360, 640};
    options.window.vsync = false;
    options.fontSettings = test::FontSettingsPath();
    std::unique_ptr<Renderer> renderer;
    try {
        renderer = CreateRenderer(options);
    } catch (const std::runtime_error& e) {
        GTEST_SKIP() << "no dummy video driver in this SDL build: " << e.what();
    }
    ASSERT_EQ(renderer->OutputSize(), (SizeI{360, 640}));
    const std::string shot = (test::TempFolder("window") / "window.png").string();
    renderer->SetView(0, OrthoCamera({0.0f, 0.0f}, 6.4f));
    // The capture is requested ahead of the frame it should record, and the file is read only
    // after EndFrame.
    renderer->CaptureNextFrame(shot);
    renderer->BeginFrame(Rgba{0, 0, 80, 255});
    renderer->Submit(DrawItem::FilledRect({-1, -1, 2, 2}, Rgba{255, 0, 0, 255}));
    renderer->EndFrame();
    SurfacePtr image(IMG_Load(shot.c_str()));
    ASSERT_TRUE(image) << IMG_GetError();
    // The loader picks the pixel format from the file, so the image is converted before its pixels
    // are read as 32-bit ARGB values.
    SurfacePtr argb(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    EXPECT_EQ(argb->w, 360);
    auto at = [&](int x, int y) {
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                 y * argb->pitch)[x];
    };
    EXPECT_EQ(at(180, 320), 0xFFFF0000u);  // half scale: the 2 x 2 square spans 130..230
    // Outside the square the clear colour remains, whose blue of 80 is hexadecimal 50.
    EXPECT_EQ(at(20, 20), 0xFF000050u);
}

TEST(RenderTarget, ParsesItsNamesAndRunsWithoutAnyOutput) {
    EXPECT_EQ(ParseRenderTargetKind("window"), RenderTargetKind::Window);
    EXPECT_EQ(ParseRenderTargetKind("offscreen"), RenderTargetKind::Offscreen);
    EXPECT_EQ(ParseRenderTargetKind("none"), RenderTargetKind::None);
    EXPECT_EQ(ParseRenderTargetKind("gpu"), std::nullopt);

    RenderTargetOptions options;
    // Without an output the renderer still culls, counts and measures text, so the font settings
    // are needed here too.
    options.kind = RenderTargetKind::None;
    options.fontSettings = test::FontSettingsPath();
    std::unique_ptr<Renderer> renderer = CreateRenderer(options);
    renderer->SetView(0, OrthoCamera::ScreenSpace());
    renderer->BeginFrame();
    renderer->Submit(DrawItem::FilledRect({0, 0, 10, 10}, Rgba::White()));
    // This square ends at -40 on both axes, wholly off the screen, and is the one counted as
    // culled.
    renderer->Submit(DrawItem::FilledRect({-50, -50, 10, 10}, Rgba::White()));
    renderer->EndFrame();
    EXPECT_EQ(renderer->LastFrame().drawn, 1u);
    EXPECT_EQ(renderer->LastFrame().culled, 1u);
    TextStyle style;
    style.fontSize = 30.0f;
    const PointF size = renderer->MeasureText("Gilded Spires", style, 0);
    EXPECT_GT(size.x, 100.0f);
    EXPECT_GT(size.y, 30.0f);
    // With no output there is no image to save, so the request itself is refused and not the next
    // frame.
    EXPECT_THROW(renderer->CaptureNextFrame("x.png"), std::logic_error);

    options.kind = RenderTargetKind::Offscreen;
    options.offscreenSize = {360, 640};
    EXPECT_EQ(CreateRenderer(options)->OutputSize(), (SizeI{360, 640}));
}

}  // namespace
}  // namespace gs
