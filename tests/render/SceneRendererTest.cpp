/*
 * Draws small worlds into an off-screen image and checks single pixels and the frame counters. The
 * fixture builds one atlas of flat colours, Put places an object with a sprite component, and Draw
 * runs a whole frame in which the scene renderer turns the world into draw items for the renderer.
 * Because each colour marks one part of the atlas, a pixel shows which sprite won, where it landed
 * and which way round it was drawn.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

namespace gs {
namespace {

constexpr Rgba kClear{10, 20, 30, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

class SceneRendererTest : public ::testing::Test {
  protected:
    SceneRendererTest() : scene_(art_) {
        SurfacePtr pixels = MakeArgbSurface(64, 32);
        test::Fill(pixels.get(), 0, 0, 20, 20, kRed);
        test::Fill(pixels.get(), 20, 0, 40, 20, kBlue);
        test::Fill(pixels.get(), 40, 0, 64, 24, Rgba::White());
        const SpriteAtlas& atlas = art_.AddAtlas("scene.png", std::move(pixels));
        // The pivot is the bottom-left corner, so this 0.4 x 0.2 unit sprite extends right and up
        // from its object. The other sprites are centred on theirs, and a 20 pixel one reaches 0.1
        // units each way.
        art_.AddSprite({"two", &atlas, {0, 0, 40, 20}, {0.0f, 0.0f}, 100.0f, {}});
        art_.AddSprite({"red", &atlas, {0, 0, 20, 20}, {0.5f, 0.5f}, 100.0f, {}});
        art_.AddSprite({"blue", &atlas, {20, 0, 20, 20}, {0.5f, 0.5f}, 100.0f, {}});
        art_.AddSprite({"white", &atlas, {40, 0, 24, 24}, {0.5f, 0.5f}, 100.0f, {}});
        // With this view world x falls on column 360 + 100x. Image rows count downwards, so world
        // y falls on row 640 - 100y.
        rig_.renderer->SetView(0, OrthoCamera({0.0f, 0.0f}, 6.4f));
    }

    SpriteRenderer& Put(const std::string& sprite, Vec3 at, GameObject* parent = nullptr) {
        GameObject& object = world_.CreateObject(sprite, parent);
        object.SetLocalPosition(at);
        SpriteRenderer& sr = object.AddComponent<SpriteRenderer>();
        sr.sprite = sprite;
        return sr;
    }
    void Draw() {
        rig_.renderer->BeginFrame(kClear);
        scene_.Submit(world_, *rig_.renderer);
        rig_.renderer->EndFrame();
    }
    Rgba Pixel(int x, int y) const { return rig_.Pixel(x, y); }

    World world_;
    // Declared before scene_, because members are built in this order and scene_ is given art_
    // when it is constructed.
    SpriteCatalog art_;
    SceneRenderer scene_;
    test::OffscreenRig rig_;
};

// Red is created first yet must cover blue, so the sorting order decides and not the order of
// creation. The child's position adds to its parent's: -2 + 0.5 = -1.5. The inactive sprite would
// have covered (560, 840) and is also absent from the count of three.
TEST_F(SceneRendererTest, DrawsLiveSpritesAtTheirWorldTransformInSortingOrder) {
    Put("red", {0.0f, 0.0f, 0.0f}).sortingOrder = 2;  // 350..370 x 630..650, over the blue one
    Put("blue", {0.1f, 0.0f, 0.0f});                  // 360..380
    GameObject& parent = world_.CreateObject("floor");
    parent.SetLocalPosition({-2.0f, 2.0f, 0.0f});
    Put("two", {0.5f, 0.0f, 0.0f}, &parent);  // at -1.5, 2: 210..250 x 420..440
    SpriteRenderer& hidden = Put("red", {2.0f, -2.0f, 0.0f});
    hidden.Owner().SetActive(false);
    Draw();
    EXPECT_EQ(Pixel(365, 640), kRed);
    EXPECT_EQ(Pixel(375, 640), kBlue);
    EXPECT_EQ(Pixel(215, 430), kRed);
    EXPECT_EQ(Pixel(245, 430), kBlue);
    EXPECT_EQ(Pixel(560, 840), kClear);
    EXPECT_EQ(rig_.renderer->LastFrame().drawn, 3u);
}

TEST_F(SceneRendererTest, ADrawOffsetMovesTheSpriteButNotItsObject) {
    SpriteRenderer& shaken = Put("red", {0.0f, 0.0f, 0.0f});
    shaken.drawOffset = {0.5f, 0.0f};  // drawn at 400..420 instead of 350..370
    Draw();
    EXPECT_EQ(Pixel(410, 640), kRed);
    EXPECT_EQ(Pixel(360, 640), kClear);
    EXPECT_EQ(shaken.Owner().Position().x, 0.0f);
}

// Red spans columns 350..370 and blue 355..375. Both cover 365, where the nearer red must win
// although blue was created later, and only blue covers 374.
TEST_F(SceneRendererTest, FartherZDrawsFirstWithinASortingOrder) {
    Put("red", {0.0f, 0.0f, -8.0f});  // nearer: on top
    Put("blue", {0.05f, 0.0f, 1.0f});
    Draw();
    EXPECT_EQ(Pixel(365, 640), kRed);
    EXPECT_EQ(Pixel(374, 640), kBlue);
}

// The pivot of "two" is its left edge, so one mirroring moves it to columns 320..360 with red
// still next to the pivot. Mirroring twice brings it back to 360..400 with red first.
TEST_F(SceneRendererTest, NegativeScaleAndFlipMirrorAboutThePivotAndTheyCancel) {
    SpriteRenderer& mirrored = Put("two", {0.0f, 2.0f, 0.0f});
    mirrored.Owner().SetLocalScale({-1.0f, 1.0f});  // spans -0.4..0: blue on the left
    SpriteRenderer& flipped = Put("two", {0.0f, 0.0f, 0.0f});
    flipped.flipX = true;
    SpriteRenderer& both = Put("two", {0.0f, -2.0f, 0.0f});
    both.flipX = true;
    both.Owner().SetLocalScale({-1.0f, 1.0f});  // mirrored twice: as drawn
    Draw();
    EXPECT_EQ(Pixel(325, 430), kBlue);
    EXPECT_EQ(Pixel(355, 430), kRed);
    EXPECT_EQ(Pixel(325, 630), kBlue);
    EXPECT_EQ(Pixel(365, 830), kRed);
    EXPECT_EQ(Pixel(395, 830), kBlue);
}

TEST_F(SceneRendererTest, ColourTintsAndViewsDrawOnlyTheirLayers) {
    SpriteRenderer& tinted = Put("white", {-1.0f, 0.0f, 0.0f});
    // Half of 255 is 127.5, which has to round up to the 128 read back below.
    tinted.color = {1.0f, 0.5f, 0.0f, 1.0f};
    SpriteRenderer& unit = Put("red", {1.0f, 0.0f, 0.0f});
    unit.Owner().SetLayer(8);
    SpriteRenderer& invisible = Put("blue", {0.0f, 1.0f, 0.0f});
    invisible.color.a = 0.0f;

    OrthoCamera units({0.0f, 0.0f}, 6.4f);
    units.SetViewport({0.5f, 0.0f, 0.5f, 1.0f});  // the right half of the screen, centred at 540
    rig_.renderer->SetView(1, units);
    // The two masks are complementary: layer 8 goes to view 1 and the other layers to view 0, so
    // neither sprite is drawn twice.
    scene_.AddView(0, ~(1u << 8));
    scene_.AddView(1, 1u << 8);
    Draw();
    EXPECT_EQ(Pixel(260, 640), (Rgba{255, 128, 0, 255}));
    EXPECT_EQ(Pixel(460, 640), kClear);  // not drawn by view 0
    EXPECT_EQ(Pixel(640, 640), kRed);    // drawn by view 1, whose centre is 540
    EXPECT_EQ(Pixel(360, 540), kClear);
    // A sprite with zero alpha is dropped before submission, which leaves the tinted one and the
    // unit.
    EXPECT_EQ(rig_.renderer->LastFrame().submitted, 2u);
}

TEST_F(SceneRendererTest, SubmitsOnlyWhatTheCameraSeesAndLooksARenamedSpriteUpAgain) {
    Put("red", {3.65f, 0.0f, 0.0f});  // 3.55..3.75: its left edge shows at the screen's right
    Put("red", {3.8f, 0.0f, 0.0f});   // 3.7..3.9: beyond the right edge (3.6)
    Put("blue", {0.0f, 6.6f, 0.0f});  // 6.5..6.7: above the top (6.4)
    SpriteRenderer& renamed = Put("red", {0.0f, 0.0f, 0.0f});
    Draw();
    // The two counted are the sprite at the centre and the one cut by the right edge. The latter
    // has its pivot at 3.65, outside the view, so the test for visibility must use the whole
    // rectangle.
    EXPECT_EQ(rig_.renderer->LastFrame().submitted, 2u);
    EXPECT_EQ(Pixel(719, 640), kRed);
    EXPECT_EQ(Pixel(360, 640), kRed);
    // The previous frame already resolved this component to red, so a lookup result kept from then
    // must not outlive the change of name.
    renamed.sprite = "blue";
    Draw();
    EXPECT_EQ(Pixel(360, 640), kBlue);
}

TEST_F(SceneRendererTest, UnknownSpritesAreSkippedAndLoggedOnce) {
    // The log is reached through static calls and shared between tests, so older lines are removed
    // before counting.
    Log::Clear();
    Put("ghost_sprite", {0.0f, 0.0f, 0.0f});
    Put("ghost_sprite", {1.0f, 0.0f, 0.0f});
    Put("", {2.0f, 0.0f, 0.0f});  // draws nothing, and is no error
    Draw();
    // Two objects over two frames meet the unknown name four times, and still only one line may be
    // logged.
    Draw();
    EXPECT_EQ(scene_.MissingSprites().count("ghost_sprite"), 1u);
    EXPECT_EQ(scene_.MissingSprites().size(), 1u);
    int lines = 0;
    for (const std::string& line : Log::All())
        lines += line.find("ghost_sprite") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(rig_.renderer->LastFrame().submitted, 0u);
}

}  // namespace
}  // namespace gs
