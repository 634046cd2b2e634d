/*
 * Checks the art folder against what the game expects of it: sprites and clips are looked up by
 * names built from themes, heroes and numbers, and their sizes, pivots and borders are measured.
 * The tests share one catalog, loaded on first use and only read afterwards, so their order does
 * not matter. Two of them go past the catalog's data: one compares decoded atlas pixels with a
 * second decoder, the other draws a floor and a soldier offscreen and reads pixels back.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>

#include "RenderTestSupport.h"

namespace gs {
namespace {

// Loaded once for the whole program: the atlases are a few megabytes.
const SpriteCatalog& GameArt() {
    static SpriteCatalog catalog;
    // The comma expression runs LoadFolder and then yields true, so the load happens while this
    // static is initialised, which is once. If loading throws, the static stays uninitialised and
    // the next call tries again.
    static const bool loaded =
        (catalog.LoadFolder(std::string(GS_SOURCE_DIR) + "/content/art"), true);
    (void)loaded;
    return catalog;
}

// These words are parts of sprite, clip and sheet names, so a new theme or hero added here needs
// its whole set of art before the tests pass.
const char* const kThemes[] = {"castle", "forest", "ice", "desert", "volcano", "shadow"};
const char* const kHeroes[] = {"knight", "defender", "assassin", "healer",
                               "mage",   "paladin",  "gunner",   "shaman"};

TEST(ArtContent, EverySpriteTheGameNamesExists) {
    const SpriteCatalog& art = GameArt();
    std::vector<std::string> names = {"coin",
                                      "gem",
                                      "icon_heal",
                                      "icon_DMG",
                                      "empty",
                                      "white",
                                      "heroSay",
                                      "kingSay",
                                      "logo_ko",
                                      "logo_en",
                                      "shopIcon_buyGold",
                                      "shopIcon_iap1",
                                      "shopIcon_expBooster",
                                      "shopIcon_timeBooster",
                                      "bg_seal",
                                      "bg_lock",
                                      "num_5x8_K",
                                      "num_5x8_M",
                                      "num_5x8_Dot",
                                      "drop_coin_2",
                                      "drop_coin_3",
                                      "tomb_0",
                                      "tomb_hero_0",
                                      "bullet_arrow",
                                      "fairy_0"};
    // Both number fonts need all ten digits; the small one also has the K, M and Dot listed above.
    for (int d = 0; d < 10; ++d) {
        names.push_back("num_10x16_" + std::to_string(d));
        names.push_back("num_5x8_" + std::to_string(d));
    }
    for (const char* hero : kHeroes) {
        names.push_back(std::string("heroBtn_") + hero + "_normal");
        names.push_back(std::string("heroBtn_") + hero + "_disable");
    }
    for (const char* theme : kThemes) {
        for (const char* stem : {"floor_%s_0", "floor_%s_1", "floor_%s_boss", "sky_%s", "ground_%s",
                                 "cloud_%s_0", "trap_%s_0", "trap_%s_1"}) {
            // The longest result, floor_volcano_boss, has 18 characters, well inside the buffer.
            char name[64];
            std::snprintf(name, sizeof name, stem, theme);
            names.emplace_back(name);
        }
    }
    // Expectations rather than assertions, so one run reports every missing name.
    for (const std::string& name : names) EXPECT_NE(art.Find(name), nullptr) << name;

    // The counts tie the sheets to the rest of the art: 15 soldier icons for soldiers 0 to 14 and
    // 8 hero icons for the names in kHeroes.
    for (const auto& [sheet, count] : {std::pair{"soldierIcon", 15u},
                                       {"heroIcon", 8u},
                                       {"UI/skill_icon", 40u},
                                       {"artifact_icon", 30u}}) {
        // Stops here on a missing sheet, since the next line dereferences it.
        ASSERT_NE(art.Sheet(sheet), nullptr) << sheet;
        EXPECT_EQ(art.Sheet(sheet)->size(), count) << sheet;
    }
}

// The atlases are decoded by libpng straight into ARGB; SDL_image's loader and SDL's conversion
// must give the very same pixels (screenshots depend on it).
TEST(ArtContent, EveryAtlasDecodesToTheSamePixelsAsSdlImage) {
    const SpriteCatalog& art = GameArt();
    std::vector<const SpriteAtlas*> atlases;
    for (int i = 0; i < art.AtlasCount(); ++i) atlases.push_back(&art.Atlas(i));
    const std::vector<SurfacePtr> decoded = DecodeAtlases(atlases);
    // Results are matched to atlases by index, so the counts must agree before the loop starts.
    ASSERT_EQ(decoded.size(), atlases.size());
    for (std::size_t i = 0; i < atlases.size(); ++i) {
        SCOPED_TRACE(atlases[i]->name);
        SurfacePtr loaded(IMG_Load(atlases[i]->file.c_str()));
        ASSERT_TRUE(loaded);
        // Brings SDL_image's surface, whatever its format, to the four-byte ARGB layout that the
        // decoder produces, so bytes can be compared directly.
        SurfacePtr expected(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        const SDL_Surface& got = *decoded[i];
        ASSERT_EQ(got.w, atlases[i]->width);
        ASSERT_EQ(got.h, atlases[i]->height);
        ASSERT_EQ(got.w, expected->w);
        ASSERT_EQ(got.h, expected->h);
        for (int y = 0; y < got.h; ++y) {
            // Compares row by row and only the w * 4 bytes of pixels, because the two surfaces may
            // have different pitches and padding bytes carry no picture.
            ASSERT_EQ(
                std::memcmp(static_cast<const uint8_t*>(got.pixels) + y * got.pitch,
                            static_cast<const uint8_t*>(expected->pixels) + y * expected->pitch,
                            static_cast<std::size_t>(got.w) * 4),
                0)
                << "row " << y;
        }
    }
}

TEST(ArtContent, EveryUnitWalksAndAttacksAtAReadableSize) {
    const SpriteCatalog& art = GameArt();
    // Collects names without their clip endings: 15 soldiers, 8 heroes, 6 bosses, the chest trap
    // and 6 monsters for each of 6 themes, 66 in all.
    std::vector<std::string> units;
    for (int i = 0; i < 15; ++i) units.push_back("soldier_" + std::to_string(i));
    for (const char* hero : kHeroes) units.push_back(std::string("hero_") + hero);
    for (int i = 1; i <= 6; ++i) units.push_back("boss_" + std::to_string(i));
    units.push_back("mon_chest_trap");
    for (const char* theme : kThemes) {
        const auto* looks = art.Sheet(std::string("monsters_") + theme);
        ASSERT_NE(looks, nullptr) << theme;
        EXPECT_EQ(looks->size(), 6u) << theme;
        // A monster sheet lists first walk frames. Cutting the seven characters of _walk_0 from
        // the end leaves the unit's name, to which the clip endings are added below.
        for (const Sprite* first : *looks)
            units.push_back(
                first->name.substr(0, first->name.size() - std::string("_walk_0").size()));
    }
    for (const std::string& unit : units) {
        const SpriteClip* walk = art.Clip(unit + "_walk");
        const SpriteClip* attack = art.Clip(unit + "_attack");
        // Both clips must exist before their frames are read, so a missing one ends the test at
        // that unit.
        ASSERT_NE(walk, nullptr) << unit;
        ASSERT_NE(attack, nullptr) << unit;
        EXPECT_EQ(walk->frames.size(), 4u) << unit;
        // An attack plays through once, while nothing is asked here about whether the walk
        // repeats.
        EXPECT_FALSE(attack->loop) << unit;
        const int tall = walk->frames[0]->rect.h;
        // Searching backwards from position 0 can match only at the start, which makes this a test
        // for the prefix.
        if (unit.rfind("boss_", 0) == 0) {
            EXPECT_GE(tall, 110) << unit;
        } else {
            EXPECT_GE(tall, 40) << unit;
            EXPECT_LE(tall, 110) << unit;
        }
        // Units stand on their feet: the pivot is near the bottom of the sprite.
        EXPECT_LT(walk->frames[0]->pivot.y, 0.2f) << unit;
    }
    // Soldiers also have to fit a narrower range than the 40 to 110 pixels allowed to units in
    // general.
    for (int i = 0; i < 15; ++i) {
        const int tall = art.Get("soldier_" + std::to_string(i) + "_walk_0").rect.h;
        EXPECT_GE(tall, 60) << i;
        EXPECT_LE(tall, 95) << i;
    }
}

TEST(ArtContent, FloorsTileOnTheFloorGridAndNineSlicesFit) {
    const SpriteCatalog& art = GameArt();
    for (const char* theme : kThemes) {
        const Sprite& floor = art.Get(std::string("floor_") + theme + "_0");
        // 1.9 units tall; the object sits 1.1 above the unit line, which is 0.3 above the bottom.
        EXPECT_FLOAT_EQ(floor.WorldHeight(), 1.9f);
        // Measured from the bottom of the sprite: 0.3 up to the unit line plus 1.1 up to the
        // object gives 1.4, a pivot of about 0.74 of the height.
        EXPECT_NEAR(floor.pivot.y * floor.WorldHeight(), 1.4f, 1e-3f) << theme;
        EXPECT_TRUE(floor.atlas->opaque);
    }
    for (const std::string& name : art.SpriteNames()) {
        const Sprite& s = art.Get(name);
        // No border means the sprite is not a nine-slice and has nothing to fit.
        if (s.border.IsZero()) continue;
        // Strictly less, so that some middle is left to stretch between the two edges.
        EXPECT_LT(s.border.left + s.border.right, s.rect.w) << name;
        EXPECT_LT(s.border.top + s.border.bottom, s.rect.h) << name;
    }
}

TEST(ArtContent, DrawsThroughTheRendererAsPixels) {
    test::OffscreenRig rig;
    // The half height of 6.4 units spreads 12.8 units over 1280 pixels: 100 pixels to a unit, with
    // the world's origin at pixel 360, 640.
    rig.renderer->SetView(0, OrthoCamera({0.0f, 0.0f}, 6.4f));
    const SpriteCatalog& art = GameArt();
    // Magenta marks each pixel that no sprite covered.
    rig.renderer->BeginFrame(Rgba{255, 0, 255, 255});
    DrawItem floor = DrawItem::SpriteAt(art.Get("floor_castle_0"), {0.0f, 1.1f});
    // A larger z is farther away, so the floor is drawn before the soldier whatever the order of
    // submission.
    floor.z = 1.0f;
    rig.renderer->Submit(floor);
    rig.renderer->Submit(DrawItem::SpriteAt(art.Get("soldier_0_walk_0"), {0.0f, 0.0f}));
    rig.renderer->EndFrame();
    // The floor covers 40..680 by 470..660 (pixels); the soldier stands at 360, 640.
    for (int y : {480, 560, 650}) EXPECT_NE(rig.Pixel(200, y), (Rgba{255, 0, 255, 255})) << y;
    EXPECT_EQ(rig.Pixel(20, 560), (Rgba{255, 0, 255, 255}));
    // Forty rows above the soldier's pivot, well within a sprite of at least 60 pixels, and
    // compared with bare floor on the same row.
    const Rgba unit = rig.Pixel(362, 600);
    EXPECT_NE(unit, rig.Pixel(200, 600));
}

}  // namespace
}  // namespace gs
