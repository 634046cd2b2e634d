/*
 * Writes small PNG atlases and JSON tables into temporary folders and checks what the catalog
 * makes of them. Loading reads the tables and only the size of each image; the pixels are decoded
 * later on request. Errors can therefore appear at two moments, and the tests cover both: bad
 * tables, names and headers while loading, damaged or replaced images while decoding.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "RenderTestSupport.h"
#include "engine/render/SpriteCatalog.h"

namespace gs {
namespace {

using test::TempFolder;

// ASSERT_EQ needs a function that returns void. If saving fails it ends this helper and marks the
// test as failed, but the calling test runs on.
void WriteAtlas(const std::filesystem::path& png, int w, int h) {
    SurfacePtr s = MakeArgbSurface(w, h);
    test::Fill(s.get(), 0, 0, w / 2, h, {255, 0, 0, 255});
    ASSERT_EQ(IMG_SavePNG(s.get(), png.string().c_str()), 0);
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    // The temporary stream is closed at the end of this statement, so the text is on disk before a
    // catalog reads it.
    std::ofstream(file) << text;
}

// Returns an empty string when nothing was thrown. The callers search the result for a file or
// entry name, so a missing exception fails their checks too.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

TEST(SpriteCatalog, LoadsSpritesSheetsAndClipsFromAFolder) {
    auto dir = TempFolder("catalog");
    WriteAtlas(dir / "units.png", 64, 32);
    WriteText(dir / "units.json", R"({
      "atlas": "units.png", "pixelsPerUnit": 100,
      "sprites": {
        "knight_walk_0": {"rect": [0, 0, 16, 32], "pivot": [0.5, 0.0]},
        "knight_walk_1": {"rect": [16, 0, 16, 32], "pivot": [0.5, 0.0]},
        "panel": {"rect": [32, 0, 32, 32], "border": [4, 5, 6, 7], "pixelsPerUnit": 1}
      },
      "sheets": {"heroIcon": ["knight_walk_1", "knight_walk_0"]},
      "clips": {"knight_walk": {"frames": ["knight_walk_0", "knight_walk_1"], "fps": 4, "loop": true}}
    })");
    SpriteCatalog catalog;
    catalog.LoadFolder(dir.string());
    EXPECT_EQ(catalog.SpriteCount(), 3u);
    const Sprite& walk = catalog.Get("knight_walk_1");
    EXPECT_EQ(walk.rect, (RectI{16, 0, 16, 32}));
    // 32 pixels at the table's 100 pixels per unit.
    EXPECT_FLOAT_EQ(walk.WorldHeight(), 0.32f);
    // Sized from the PNG's header; decoded only when asked, for the caller to keep.
    EXPECT_EQ(walk.atlas->width, 64);
    EXPECT_EQ(walk.atlas->height, 32);
    EXPECT_EQ(walk.atlas->pixels, nullptr);
    const SurfacePtr decoded = walk.atlas->Decode();
    EXPECT_EQ(decoded->w, 64);
    EXPECT_EQ(decoded->h, 32);
    const Sprite& panel = catalog.Get("panel");
    // The border is listed as four numbers and the top is the last of them.
    EXPECT_EQ(panel.border.top, 7);
    // The panel's own value of 1 pixel per unit overrides the table's 100, so 32 pixels are 32
    // units wide.
    EXPECT_FLOAT_EQ(panel.WorldWidth(), 32.0f);
    ASSERT_NE(catalog.Sheet("heroIcon"), nullptr);
    // A sheet keeps the order of its list, here walk_1 first, and points at the catalog's own
    // sprites instead of holding copies.
    EXPECT_EQ(catalog.Sheet("heroIcon")->at(0), &walk);
    const SpriteClip* clip = catalog.Clip("knight_walk");
    ASSERT_NE(clip, nullptr);
    // At 4 frames per second each frame lasts 0.25 s. Time 0.1 falls in frame 0 and 0.3 in frame
    // 1, while 0.6 would be frame 2 and wraps to 0.
    EXPECT_EQ(clip->FrameAt(0.1f)->name, "knight_walk_0");
    EXPECT_EQ(clip->FrameAt(0.3f)->name, "knight_walk_1");
    EXPECT_EQ(clip->FrameAt(0.6f)->name, "knight_walk_0");  // loops
    EXPECT_FLOAT_EQ(clip->Duration(), 0.5f);
    EXPECT_EQ(catalog.Find("nothing"), nullptr);
    EXPECT_THROW(catalog.Get("nothing"), std::out_of_range);
}

// Times outside the clip are clamped: -1 s gives the first frame, and 5 s at 10 frames per second
// would be frame 50, so the last one is held. The clip stores plain pointers, so both sprites must
// outlive it.
TEST(SpriteCatalog, OneShotClipsHoldTheirLastFrame) {
    Sprite a, b;
    SpriteClip clip{"hit", {&a, &b}, 10.0f, false};
    EXPECT_EQ(clip.FrameAt(-1.0f), &a);
    EXPECT_EQ(clip.FrameAt(5.0f), &b);
}

// One faulty table. The name becomes both the test's suffix and part of its temporary folder, so
// it must be unique and contain only letters, digits or underscores.
struct BadTable {
    const char* name;
    const char* json;
    const char* expected;  // part of the message
};

void PrintTo(const BadTable& c, std::ostream* os) { *os << c.name; }

class SpriteCatalogErrors : public ::testing::TestWithParam<BadTable> {};

// The image a.png is always valid and 32 x 32, so what fails is the table or the file it refers
// to. The message must name the table as well as the entry or cause.
TEST_P(SpriteCatalogErrors, NameTheFileAndTheEntry) {
    auto dir = TempFolder(std::string("bad_") + GetParam().name);
    WriteAtlas(dir / "a.png", 32, 32);
    WriteText(dir / "a.json", GetParam().json);
    SpriteCatalog catalog;
    const std::string message = ErrorOf([&] { catalog.LoadTable((dir / "a.json").string()); });
    EXPECT_NE(message.find("a.json"), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().expected), std::string::npos) << message;
}

// "outside" reaches column 16 + 32 = 48 of a 32 pixel wide image. "notpng" names the table itself
// as its image, a file that exists but has no PNG header. "ppu" has a scale of zero, by which no
// size in units could be computed.
INSTANTIATE_TEST_SUITE_P(
    Tables, SpriteCatalogErrors,
    ::testing::Values(
        BadTable{"json", R"({"atlas": "a.png", "sprites": {)", "bad JSON"},
        BadTable{"outside", R"({"atlas": "a.png", "sprites": {"big": {"rect": [16, 0, 32, 8]}}})",
                 "sprite big"},
        BadTable{"norect", R"({"atlas": "a.png", "sprites": {"x": {"pivot": [0, 0]}}})",
                 "sprite x"},
        BadTable{"image", R"({"atlas": "missing.png", "sprites": {}})", "missing.png"},
        BadTable{"notpng", R"({"atlas": "a.json", "sprites": {}})", "not a PNG"},
        BadTable{"sheet", R"({"atlas": "a.png", "sprites": {}, "sheets": {"icons": ["ghost"]}})",
                 "sheet icons"},
        BadTable{"clip",
                 R"({"atlas": "a.png", "sprites": {}, "clips": {"run": {"frames": ["ghost"]}}})",
                 "clip run"},
        BadTable{
            "ppu",
            R"({"atlas": "a.png", "sprites": {"p": {"rect": [0, 0, 1, 1], "pixelsPerUnit": 0}}})",
            "sprite p"}),
    [](const ::testing::TestParamInfo<BadTable>& p) { return std::string(p.param.name); });

TEST(SpriteCatalog, RefusesASpriteNameUsedByTwoTables) {
    auto dir = TempFolder("duplicate");
    WriteAtlas(dir / "a.png", 32, 32);
    WriteText(dir / "a.json", R"({"atlas": "a.png", "sprites": {"coin": {"rect": [0, 0, 8, 8]}}})");
    WriteText(dir / "b.json", R"({"atlas": "a.png", "sprites": {"coin": {"rect": [8, 0, 8, 8]}}})");
    SpriteCatalog catalog;
    // Each rectangle fits the image, so the repeated name is the only conflict between the two
    // tables, and the message must give it together with b.json.
    const std::string message = ErrorOf([&] { catalog.LoadFolder(dir.string()); });
    EXPECT_NE(message.find("b.json"), std::string::npos) << message;
    EXPECT_NE(message.find("coin"), std::string::npos) << message;
}

TEST(SpriteCatalog, ABrokenImageBehindAGoodHeaderFailsWhenDecodedNamingTheFile) {
    auto dir = TempFolder("broken");
    WriteAtlas(dir / "a.png", 32, 32);
    // A PNG starts with an 8 byte signature and a 25 byte header chunk that holds the size.
    // Cutting at 40 bytes keeps those 33 and loses the image data, so loading succeeds and
    // decoding cannot.
    std::filesystem::resize_file(dir / "a.png", 40);
    WriteText(dir / "a.json", R"({"atlas": "a.png", "sprites": {"coin": {"rect": [0, 0, 8, 8]}}})");
    SpriteCatalog catalog;
    catalog.LoadFolder(dir.string());
    const SpriteAtlas& atlas = *catalog.Get("coin").atlas;
    // The same atlas is passed twice, so the list given to DecodeAtlases may hold repeats and the
    // error must still come through.
    const std::string message = ErrorOf([&] { DecodeAtlases({&atlas, &atlas}); });
    EXPECT_NE(message.find("a.png"), std::string::npos) << message;
}

TEST(SpriteCatalog, AnImageThatChangedSizeSinceLoadingIsRefusedWhenDecoded) {
    auto dir = TempFolder("resized");
    WriteAtlas(dir / "a.png", 32, 32);
    WriteText(dir / "a.json",
              R"({"atlas": "a.png", "sprites": {"big": {"rect": [0, 0, 32, 32]}}})");
    SpriteCatalog catalog;
    catalog.LoadFolder(dir.string());
    WriteAtlas(dir / "a.png", 16, 16);  // the sprite would now reach outside it
    const std::string message = ErrorOf([&] { (void)catalog.Get("big").atlas->Decode(); });
    EXPECT_NE(message.find("a.png"), std::string::npos) << message;
    EXPECT_NE(message.find("changed size"), std::string::npos) << message;
}

TEST(SpriteCatalog, RefusesAnAtlasOfAnotherCatalog) {
    SpriteCatalog mine, other;
    const SpriteAtlas& foreign = other.AddAtlas("x.png", MakeArgbSurface(8, 8));
    Sprite s;
    s.name = "s";
    s.atlas = &foreign;
    s.rect = {0, 0, 8, 8};
    EXPECT_THROW(mine.AddSprite(s), std::invalid_argument);
    // The same sprite is accepted by the catalog that made the atlas, which shows that the refusal
    // above was about ownership and not about the sprite's data.
    EXPECT_NO_THROW(other.AddSprite(s));
}

}  // namespace
}  // namespace gs
