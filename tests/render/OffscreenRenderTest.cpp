/*
 * Draws small scenes into an offscreen target and reads single pixels back, so ordering, culling,
 * clipping, tinting, slicing, turning and text are checked by their visible result. Tests set the
 * views, open a frame, submit items and close it; pixels and frame counts are read after that. The
 * usual camera shows 100 pixels to a unit with the origin in the middle, so world x, y lands on
 * pixel 360 + 100x, 640 - 100y. Sample points lie a little inside edges, where rounding cannot
 * change the answer.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>

#include "RenderTestSupport.h"

namespace gs {
namespace {

constexpr Rgba kClear{10, 20, 30, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

// A 40 x 20 sprite, red on its left half and blue on its right, and a 24 x 32 frame (white
// with a 4-pixel green border, 9-slice borders 4), at 100 pixels per unit.
struct TestArt {
    TestArt() {
        SurfacePtr pixels = MakeArgbSurface(64, 32);
        // Fill takes two corners, the second one exclusive, so the red and blue halves meet at
        // column 20 without overlapping.
        test::Fill(pixels.get(), 0, 0, 20, 20, kRed);
        test::Fill(pixels.get(), 20, 0, 40, 20, kBlue);
        test::Fill(pixels.get(), 40, 0, 64, 32, kGreen);
        test::Fill(pixels.get(), 44, 4, 60, 28, Rgba::White());
        // The sprites below keep the address of this atlas, so it must be added before them, and
        // the surface is handed over with the move.
        const SpriteAtlas& atlas = catalog.AddAtlas("two.png", std::move(pixels));
        sprite = &catalog.AddSprite({"two", &atlas, {0, 0, 40, 20}, {0.0f, 0.0f}, 100.0f, {}});
        frame = &catalog.AddSprite(
            {"frame", &atlas, {40, 0, 24, 32}, {0.0f, 0.0f}, 100.0f, {4, 4, 4, 4}});
    }
    SpriteCatalog catalog;
    // Both point into the catalog above. Copying a TestArt would leave the copy pointing at the
    // first one's sprites, so the fixture builds it in place.
    const Sprite* sprite;
    const Sprite* frame;
};

class OffscreenRenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        renderer().SetView(0, OrthoCamera({0.0f, 0.0f}, 6.4f));
        // View 2 works in design pixels for labels. View 1 is left unset on purpose, for the count
        // of items without a view.
        renderer().SetView(2, OrthoCamera::ScreenSpace());
    }
    SdlRenderer& renderer() { return *rig_.renderer; }
    Rgba Pixel(int x, int y) const { return rig_.Pixel(x, y); }

    test::OffscreenRig rig_;
    TestArt art_;
};

TEST_F(OffscreenRenderTest, DrawsAKnownSceneWhereTheCameraPutsIt) {
    Renderer& r = renderer();
    r.BeginFrame(kClear);
    r.Submit(DrawItem::FilledRect({-1, -1, 2, 2}, kRed));             // 260..460 x 540..740
    DrawItem top = DrawItem::FilledRect({0, 0, 0.5f, 0.5f}, kGreen);  // order 1: over the blue one
    top.sortingOrder = 1;
    r.Submit(top);
    // Submitted after the green rectangle, yet drawn under it, because its sorting order is lower.
    r.Submit(DrawItem::FilledRect({0.2f, 0.2f, 0.5f, 0.5f}, kBlue));
    r.Submit(DrawItem::Sprite(*art_.sprite, {2.0f, 2.0f, 0.4f, 0.2f}));
    r.Submit(
        DrawItem::SpriteAt(*art_.sprite, {-2.0f, 2.0f}, -1.0f, 1.0f));  // faces left: colours swap
    // A line of 0.05 units is 5 pixels wide; the square covers 60..160 x 1040..1140.
    r.Submit(DrawItem::OutlinedRect({-3.0f, -5.0f, 1.0f, 1.0f}, kGreen, 0.05f));
    r.Submit(DrawItem::FilledRect({10, 10, 1, 1}, kRed));   // far outside: culled
    r.Submit(DrawItem::FilledRect({0, 0, 1, 1}, kRed, 1));  // view 1 is not set
    r.EndFrame();

    EXPECT_EQ(Pixel(5, 5), kClear);
    EXPECT_EQ(Pixel(300, 700), kRed);
    EXPECT_EQ(Pixel(250, 700), kClear);
    EXPECT_EQ(Pixel(400, 600), kGreen);  // green over blue where they overlap
    EXPECT_EQ(Pixel(420, 580), kBlue);
    EXPECT_EQ(Pixel(565, 430), kRed);
    EXPECT_EQ(Pixel(595, 430), kBlue);
    // Mirrored about its pivot at x = -2: spans 120..160 with blue on the left.
    EXPECT_EQ(Pixel(125, 430), kBlue);
    EXPECT_EQ(Pixel(155, 430), kRed);
    EXPECT_EQ(Pixel(62, 1138), kGreen);   // outline edge
    EXPECT_EQ(Pixel(110, 1090), kClear);  // outline inside stays empty

    // Every submitted item is counted once more by its fate: 6 drawn, 1 culled and 1 without a
    // view make 8.
    EXPECT_EQ(r.LastFrame().submitted, 8u);
    EXPECT_EQ(r.LastFrame().drawn, 6u);
    EXPECT_EQ(r.LastFrame().culled, 1u);
    EXPECT_EQ(r.LastFrame().unviewed, 1u);
}

TEST_F(OffscreenRenderTest, FartherItemsDrawFirstAndTiesKeepSubmissionOrder) {
    Renderer& r = renderer();
    r.BeginFrame(kClear);
    DrawItem overlay = DrawItem::FilledRect({0, 0, 1, 1}, kRed);
    overlay.z = -8.0f;  // a seal overlay is nearer than its floor
    r.Submit(overlay);
    DrawItem floor = DrawItem::FilledRect({0, 0, 2, 1}, kBlue);
    floor.z = 1.0f;
    r.Submit(floor);
    r.Submit(DrawItem::FilledRect({1.5f, 0, 1, 1}, kGreen));
    // Has the same view, layer, order and z as the green one, so only its later submission puts it
    // on top.
    DrawItem later = DrawItem::FilledRect({1.5f, 0, 0.2f, 1}, kRed);
    r.Submit(later);
    r.EndFrame();
    // Both the overlay and the floor cover this point; the overlay was submitted first and still
    // ends up above.
    EXPECT_EQ(Pixel(410, 600), kRed);
    EXPECT_EQ(Pixel(540, 600), kGreen);
    EXPECT_EQ(Pixel(515, 600), kRed);
}

TEST_F(OffscreenRenderTest, ViewportsAndClipRectanglesLimitWhatIsDrawn) {
    OrthoCamera units({0.0f, 0.0f}, 6.4f);
    // The viewport is given in fractions of the screen: a quarter of 720 is 180, and half of it
    // adds 360.
    units.SetViewport({0.25f, 0.0f, 0.5f, 1.0f});  // 180..540 pixels
    renderer().SetView(1, units);
    Renderer& r = renderer();
    r.BeginFrame(kClear);
    // Seven units would be 700 pixels wide, so the viewport is what cuts it at both sides.
    r.Submit(DrawItem::FilledRect({-3.5f, 1.0f, 7.0f, 1.0f}, kGreen, 1));
    DrawItem clipped = DrawItem::FilledRect({-3.0f, -2.0f, 6.0f, 1.0f}, kBlue);
    // The clip leaves columns 260..360 of a bar that would otherwise reach from 60 to 660.
    clipped.clip = RectF{-1.0f, -3.0f, 1.0f, 3.0f};
    r.Submit(clipped);
    DrawItem hidden = DrawItem::FilledRect({-3.0f, -4.0f, 1.0f, 1.0f}, kRed);
    // This clip does not touch its rectangle at all, so the item is counted as culled.
    hidden.clip = RectF{1.0f, 1.0f, 1.0f, 1.0f};
    r.Submit(hidden);
    r.EndFrame();
    EXPECT_EQ(Pixel(200, 490), kGreen);
    EXPECT_EQ(Pixel(520, 490), kGreen);
    EXPECT_EQ(Pixel(170, 490), kClear);
    EXPECT_EQ(Pixel(550, 490), kClear);
    EXPECT_EQ(Pixel(300, 790), kBlue);
    EXPECT_EQ(Pixel(380, 790), kClear);
    EXPECT_EQ(Pixel(80, 990), kClear);
    EXPECT_EQ(r.LastFrame().culled, 1u);
}

TEST_F(OffscreenRenderTest, ScaledTintedAndSlicedSpritesKeepTheirLook) {
    Renderer& r = renderer();
    r.BeginFrame(kClear);
    r.Submit(DrawItem::SpriteAt(*art_.sprite, {0.0f, 0.0f}, 2.0f, 2.0f));  // 80 x 40 from 360, 640
    DrawItem tinted =
        DrawItem::Sprite(*art_.frame, {-3.0f, -3.0f, 0.24f, 0.32f});  // 60..84 x 908..940
    // The tint multiplies each channel: white becomes the tint itself, and the green border keeps
    // only its green, 255 * 128 / 255 = 128.
    tinted.color = Rgba{255, 128, 0, 255};
    r.Submit(tinted);
    DrawItem panel =
        DrawItem::Sprite(*art_.frame, {1.0f, -4.0f, 2.0f, 1.0f});  // 460..660 x 940..1040
    // Slicing is off by default; without it the 24 x 32 frame would be stretched whole, and its
    // border with it, to 200 x 100.
    std::get<SpriteShape>(panel.shape).sliced = true;
    r.Submit(panel);
    DrawItem faded = DrawItem::FilledRect({-2.0f, 3.0f, 1.0f, 1.0f}, Rgba{255, 255, 255, 128});
    r.Submit(faded);
    r.EndFrame();
    EXPECT_EQ(Pixel(370, 630), kRed);
    EXPECT_EQ(Pixel(430, 610), kBlue);
    EXPECT_EQ(Pixel(72, 924), (Rgba{255, 128, 0, 255}));
    EXPECT_EQ(Pixel(61, 924), (Rgba{0, 128, 0, 255}));
    // The border keeps its 4 pixels however wide the panel is; the middle stretches.
    EXPECT_EQ(Pixel(461, 990), kGreen);
    EXPECT_EQ(Pixel(463, 990), kGreen);
    // The border takes columns 460 to 463, so 466 is already in the middle part.
    EXPECT_EQ(Pixel(466, 990), Rgba::White());
    EXPECT_EQ(Pixel(560, 942), kGreen);
    EXPECT_EQ(Pixel(560, 990), Rgba::White());
    EXPECT_EQ(Pixel(657, 1037), kGreen);
    const Rgba blend = Pixel(200, 300);
    // An alpha of 128 is about one half, so white over the background is near the mean of the two;
    // the tolerance covers rounding.
    EXPECT_NEAR(blend.r, (255 + 10) / 2, 2);
    EXPECT_NEAR(blend.b, (255 + 30) / 2, 2);
    // Drawing at another size keeps a scaled copy for later frames.
    EXPECT_GT(renderer().ScaledSpritesCached(), 0u);
}

TEST_F(OffscreenRenderTest, TurnedSpritesAndRectanglesTurnAboutTheirPivot) {
    Renderer& r = renderer();
    r.BeginFrame(kClear);
    DrawItem bar = DrawItem::FilledRect({0.0f, 0.0f, 2.0f, 0.2f}, kGreen);
    bar.pivot = {0.0f, 0.0f};
    bar.rotation = 90.0f;  // now points up from the centre of the screen
    r.Submit(bar);
    DrawItem arrow = DrawItem::Sprite(*art_.sprite, {-2.0f, -2.0f, 0.4f, 0.2f});
    arrow.pivot = {0.0f, 0.0f};
    arrow.rotation = 90.0f;  // the red half now below the blue one, to the left of x = -2
    r.Submit(arrow);
    r.EndFrame();
    // The turned bar covers 340..360 x 440..640.
    EXPECT_EQ(Pixel(350, 500), kGreen);
    // Lies where the bar would be if it had not turned.
    EXPECT_EQ(Pixel(400, 630), kClear);
    // The turned sprite covers 140..160 x 800..840, and its left half has become the lower one,
    // from row 820 down.
    EXPECT_EQ(Pixel(150, 835), kRed);
    EXPECT_EQ(Pixel(150, 805), kBlue);
}

TEST_F(OffscreenRenderTest, TextIsDrawnAndAnUnchangedLabelCostsNoFontWork) {
    TextStyle style;
    style.fontSize = 40.0f;
    style.outline = 2.0f;
    // Three frames with the same label: only the first may lay out and raster the text, which the
    // counters below confirm.
    for (int frame = 0; frame < 3; ++frame) {
        renderer().BeginFrame(kClear);
        // The pivot 0, 1 is the text's top left corner, placed 1260 up from the bottom, so the
        // text starts 20 rows below the top.
        renderer().Submit(
            DrawItem::Text("Gold [ffbb00]500[-]", style, {20.0f, 1260.0f}, {0.0f, 1.0f}, 2));
        renderer().EndFrame();
    }
    EXPECT_EQ(renderer().Texts().Work().rasters, 1u);
    EXPECT_EQ(renderer().Texts().Work().layouts, 1u);
    EXPECT_EQ(renderer().Texts().Stats().misses, 1u);
    int lit = 0, gold = 0;
    for (int y = 20; y < 80; ++y) {
        for (int x = 20; x < 260; ++x) {
            const Rgba p = Pixel(x, y);
            // A comparison adds 0 or 1. Near-white pixels belong to the plain words, and a low
            // blue value separates the gold number from them.
            lit += p.r > 200 && p.g > 200 && p.b > 200;
            gold += p.r > 200 && p.g > 150 && p.g < 220 && p.b < 60;
        }
    }
    EXPECT_GT(lit, 50);
    EXPECT_GT(gold, 50);
    EXPECT_EQ(Pixel(300, 60), kClear);

    renderer().BeginFrame(kClear);
    // One digit differs, which makes it another text to the cache and costs a second raster.
    renderer().Submit(
        DrawItem::Text("Gold [ffbb00]501[-]", style, {20.0f, 1260.0f}, {0.0f, 1.0f}, 2));
    renderer().EndFrame();
    EXPECT_EQ(renderer().Texts().Work().rasters, 2u);

    const PointF size = renderer().MeasureText("Gold [ffbb00]501[-]", style, 2);
    EXPECT_EQ(renderer().Texts().Work().rasters, 2u);  // measured through the cache
    EXPECT_GT(size.x, 100.0f);
    EXPECT_GT(size.y, 40.0f);
}

TEST_F(OffscreenRenderTest, CapturedFrameMatchesWhatWasDrawn) {
    const std::string file = (test::TempFolder("capture") / "shot.png").string();
    // The request is made before the frame begins, and the file must be complete when EndFrame
    // returns, since it is loaded straight after.
    renderer().CaptureNextFrame(file);
    renderer().BeginFrame(kClear);
    renderer().Submit(DrawItem::FilledRect({-1, -1, 2, 2}, kRed));
    renderer().EndFrame();
    SurfacePtr loaded(IMG_Load(file.c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    // A loaded PNG may have another pixel layout, and the lambda below reads 32-bit ARGB values.
    SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    ASSERT_EQ(argb->w, 720);
    ASSERT_EQ(argb->h, 1280);
    auto at = [&](int x, int y) {
        // The pitch counts bytes, so the row is found through a byte pointer before the cast to
        // pixels.
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                 y * argb->pitch)[x];
    };
    EXPECT_EQ(at(300, 700), test::Argb(kRed));
    EXPECT_EQ(at(5, 5), test::Argb(kClear));
}

TEST(OffscreenLetterbox, DesignScreenIsCentredWithBarsAround) {
    // The height limits the scale to 1, so the 720 columns are centred with bars of 90 on each
    // side.
    test::OffscreenRig rig({900, 1280});
    rig.renderer->SetView(0, OrthoCamera({0.0f, 0.0f}, 6.4f));
    rig.renderer->BeginFrame(kClear);
    rig.renderer->Submit(DrawItem::FilledRect({-20, -1, 40, 2}, kRed));  // wider than the screen
    rig.renderer->EndFrame();
    // Bars are black, not the clear colour, and the rectangle that is wider than the screen does
    // not reach into them.
    EXPECT_EQ(rig.Pixel(10, 640), Rgba::Black());
    EXPECT_EQ(rig.Pixel(95, 640), kRed);
    EXPECT_EQ(rig.Pixel(95, 10), kClear);
    EXPECT_EQ(rig.Pixel(890, 640), Rgba::Black());
    const PointF design = rig.renderer->Mapping().OutputToDesign({450, 640});
    // Column 450 less the bar of 90 is 360, the middle of the design screen.
    EXPECT_FLOAT_EQ(design.x, 360.0f);
}

TEST(OffscreenRenderer, FrameCallsMustPair) {
    test::OffscreenRig rig({72, 128});
    // Submitting or ending without an open frame throws, and so does beginning a second frame
    // inside the first.
    EXPECT_THROW(rig.renderer->Submit(DrawItem::FilledRect({}, kRed)), std::logic_error);
    EXPECT_THROW(rig.renderer->EndFrame(), std::logic_error);
    rig.renderer->BeginFrame();
    EXPECT_THROW(rig.renderer->BeginFrame(), std::logic_error);
}

}  // namespace
}  // namespace gs

namespace gs {
namespace {

// A 20 x 20 sprite with a colour per quarter; drawn at the origin with its centre on pixel
// (360, 640), each case names the colour that lands in the top-left quarter.
struct FlipCase {
    // Also becomes the test's name through the generator below, so it must be unique and made of
    // letters, digits and underscores.
    const char* name;
    float scaleX, scaleY, rotation;
    Rgba topLeft;
};

void PrintTo(const FlipCase& c, std::ostream* os) { *os << c.name; }

class MirroredSprites : public ::testing::TestWithParam<FlipCase> {};

TEST_P(MirroredSprites, AreFlippedAsTheyAreDrawn) {
    SpriteCatalog catalog;
    SurfacePtr pixels = MakeArgbSurface(20, 20);
    test::Fill(pixels.get(), 0, 0, 10, 10, kRed);
    test::Fill(pixels.get(), 10, 0, 20, 10, kBlue);
    test::Fill(pixels.get(), 0, 10, 10, 20, kGreen);
    test::Fill(pixels.get(), 10, 10, 20, 20, Rgba::White());
    const SpriteAtlas& atlas = catalog.AddAtlas("quarters.png", std::move(pixels));
    // The pivot in the middle makes flips and turns leave the sprite's centre on the same pixel.
    const Sprite& sprite =
        catalog.AddSprite({"quarters", &atlas, {0, 0, 20, 20}, {0.5f, 0.5f}, 100.0f, {}});
    test::OffscreenRig rig;
    rig.renderer->SetView(0, OrthoCamera({0.0f, 0.0f}, 6.4f));
    const FlipCase& c = GetParam();
    rig.renderer->BeginFrame(kClear);
    DrawItem item = DrawItem::SpriteAt(sprite, {0.0f, 0.0f}, c.scaleX, c.scaleY);
    item.rotation = c.rotation;
    rig.renderer->Submit(item);
    rig.renderer->EndFrame();
    // Half a quarter's side: 5 pixels at scale 1, so pixel 355, 635, and 10 at scale 2. The
    // absolute value keeps the sample up and to the left when the scale is negative.
    const int quarter = static_cast<int>(5 * std::abs(c.scaleY));
    EXPECT_EQ(rig.Pixel(360 - quarter, 640 - quarter), c.topLeft);
}

// In the last case the mirror brings green to the lower right, and the half turn then carries it
// to the upper left, the same as flipping in y alone.
INSTANTIATE_TEST_SUITE_P(
    Flips, MirroredSprites,
    ::testing::Values(FlipCase{"plain", 1, 1, 0, kRed}, FlipCase{"x", -1, 1, 0, kBlue},
                      FlipCase{"y", 1, -1, 0, kGreen}, FlipCase{"both", -1, -1, 0, Rgba::White()},
                      FlipCase{"x_scaled", -2, 2, 0, kBlue}, FlipCase{"y_scaled", 2, -2, 0, kGreen},
                      FlipCase{"x_turned_half_way", -1, 1, 180, kGreen}),
    [](const ::testing::TestParamInfo<FlipCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace gs
