// A stress frame of the battle at the design size with the software renderer: the sky and
// clouds, seven floors with their numbers and overlays, hundreds of units, floating damage
// digits, coins, effects and the HUD's labels. Target: under 8 ms a frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/render/FontSet.h"
#include "engine/render/OffscreenOutput.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteCatalog.h"

namespace gs {
namespace {

// Measures the software renderer on a 720x1280 offscreen target with two loads: a crowded battle
// frame and one HUD-like label. The scene does its slow setup once: it loads the art, sets up
// three views and looks up the unit sprites. A frame then opens with BeginFrame, submits its items
// and closes with EndFrame, and its animation depends only on the frame number, so runs are
// repeatable. Text raster counts are reported beside the times, to show whether labels were drawn
// anew or reused.
const std::string kContent = GS_CONTENT_DIR;

struct StressScene {
    StressScene() {
        art.LoadFolder(kContent + "/art");
        auto output = std::make_unique<OffscreenOutput>(SizeI{720, 1280});
        renderer = std::make_unique<SdlRenderer>(
            std::move(output),
            std::make_unique<FontSet>(FontSettings::Load(kContent + "/fonts.toml")));
        OrthoCamera main({0.0f, 1.6f}, 6.4f);
        // A copy, so the narrower viewport set next applies to the units' view alone and the main
        // view keeps its own.
        OrthoCamera units = main;
        // The strip is centred: 0.1625 + 0.675 + 0.1625 = 1. On 720 pixels that is 486 wide with
        // 117 left free on either side.
        units.SetViewport({0.1625f, 0.0f, 0.675f, 1.0f});
        renderer->SetView(0, main);
        renderer->SetView(1, units);
        renderer->SetView(2, OrthoCamera::ScreenSpace());
        const char* monsters[] = {"slime_green", "goblin", "wolf_grey",
                                  "mushroom",    "orc",    "bat_brown"};
        // Pointers into the catalog are kept so that the unit loop needs no name lookup. The walk
        // pose cycles with the index: soldier 14 gets pose 2.
        for (int i = 0; i < 15; ++i)
            soldiers.push_back(
                &art.Get("soldier_" + std::to_string(i) + "_walk_" + std::to_string(i % 4)));
        for (const char* m : monsters)
            foes.push_back(&art.Get(std::string("mon_") + m + "_attack_1"));
    }

    // Must run after the constructor has set the views. Items that are not units look their
    // sprites up by name here, so building those names and searching the catalog is part of the
    // measured time.
    void Frame(int frame) {
        Renderer& r = *renderer;
        r.BeginFrame(Rgba{20, 30, 50, 255});
        DrawItem sky = DrawItem::SpriteAt(art.Get("sky_castle"), {0.0f, 1.6f});
        // Depth falls towards the viewer: sky 5, clouds 4.9, floors 1, floor numbers 0.9, damage
        // digits -2, effects -3, locks -8.
        sky.z = 5.0f;
        r.Submit(sky);
        for (int c = 0; c < 12; ++c) {
            // Four columns and sizes repeat while the height keeps climbing. Cloud 5 uses picture
            // 2 at x = -1, y = 1.5, scaled by 2.75.
            DrawItem cloud = DrawItem::SpriteAt(
                art.Get("cloud_castle_" + std::to_string(c % 3)),
                {-3.0f + static_cast<float>(c % 4) * 2.0f, -4.0f + static_cast<float>(c) * 1.1f},
                2.0f + static_cast<float>(c % 4) * 0.75f, 2.0f + static_cast<float>(c % 4) * 0.75f);
            cloud.z = 4.9f;
            r.Submit(cloud);
        }
        for (int f = 1; f <= 7; ++f) {
            // Floors are 1.9 apart: floor 1 stands at -4.75 and floor 7 at 6.65. The loops below
            // use the same formula with a zero-based row, so their row 0 is floor 1.
            const float base = static_cast<float>(f - 1) * 1.9f - 4.75f;
            DrawItem floor = DrawItem::SpriteAt(
                art.Get(f % 2 ? "floor_castle_0" : "floor_castle_1"), {0.0f, base + 1.1f});
            floor.z = 1.0f;
            r.Submit(floor);
            DrawItem digit = DrawItem::SpriteAt(art.Get("num_10x16_" + std::to_string(f)),
                                                {-2.18f, base + 1.36f});
            digit.z = 0.9f;
            r.Submit(digit);
            if (f >= 6) {
                DrawItem lock = DrawItem::SpriteAt(art.Get("bg_lock"), {0.0f, base + 1.1f});
                lock.z = -8.0f;
                r.Submit(lock);
            }
        }
        // 360 units across the five open floors, facing both ways, walking by.
        for (int u = 0; u < 360; ++u) {
            const int f = u % 5;
            const float base = static_cast<float>(f) * 1.9f - 4.75f;
            // A unit moves 0.03 per frame and wraps after 160 frames, staying between -2.4 and
            // 2.39. Unit 10 in frame 1 gives 373, so x = 1.33.
            const float x = -2.4f + static_cast<float>((u * 37 + frame * 3) % 480) / 100.0f;
            const Sprite& sprite = u % 3 == 0
                                       ? *foes[static_cast<std::size_t>(u) % foes.size()]
                                       : *soldiers[static_cast<std::size_t>(u) % soldiers.size()];
            // A horizontal scale of -1 mirrors the sprite on odd rows. The last argument puts the
            // unit in view 1, the narrow strip.
            DrawItem unit = DrawItem::SpriteAt(sprite, {x, base}, f % 2 ? -1.0f : 1.0f, 1.0f, 1);
            r.Submit(unit);
        }
        // Floating damage digits, tinted and fading as they rise.
        for (int d = 0; d < 80; ++d) {
            const float base = static_cast<float>(d % 5) * 1.9f - 4.75f;
            DrawItem digit = DrawItem::SpriteAt(art.Get("num_5x8_" + std::to_string(d % 10)),
                                                {-2.0f + static_cast<float>(d % 16) * 0.25f,
                                                 base + 0.9f + static_cast<float>(d % 7) * 0.1f});
            // Every fourth digit is red. The others are white with alpha 121 to 199, which fits
            // the byte; a count of digits above 136 would overflow it.
            digit.color = d % 4 == 0 ? Rgba{255, 64, 64, 200}
                                     : Rgba{255, 255, 255, static_cast<uint8_t>(120 + d)};
            digit.z = -2.0f;
            r.Submit(digit);
        }
        for (int c = 0; c < 24; ++c) {
            const float base = static_cast<float>(c % 5) * 1.9f - 4.75f;
            // Adding the frame number to the index turns the coin one pose per frame and keeps
            // neighbours out of step.
            r.Submit(
                DrawItem::SpriteAt(art.Get("drop_coin_1_spin_" + std::to_string((c + frame) % 4)),
                                   {-2.0f + static_cast<float>(c) * 0.18f, base}, 1.0f, 1.0f, 1));
        }
        for (int e = 0; e < 6; ++e) {
            const float base = static_cast<float>(e % 5) * 1.9f - 4.75f;
            DrawItem effect =
                DrawItem::SpriteAt(art.Get("eft_hit_" + std::to_string((e + frame) % 3)),
                                   {-1.0f + static_cast<float>(e) * 0.4f, base + 0.4f});
            effect.z = -3.0f;
            r.Submit(effect);
        }
        // The HUD: a panel and labels whose texts do not change from frame to frame.
        DrawItem panel = DrawItem::Sprite(art.Get("ui_panel"), {10, 1180, 700, 90}, 2);
        // std::get throws if the item holds another shape, so this relies on DrawItem::Sprite
        // having made a SpriteShape.
        std::get<SpriteShape>(panel.shape).sliced = true;
        r.Submit(panel);
        TextStyle label;
        label.fontSize = 30.0f;
        label.outline = 2.0f;
        const char* texts[] = {"1.23M", "1,250",  "Floor",    "37 / 99",
                               "Lv.12", "45.20%", "00:04:07", "40 > 60"};
        for (int t = 0; t < 8; ++t) {
            // Integer division splits the eight texts into two rows of four: text 5 lands at x =
            // 200, y = 1220.
            r.Submit(DrawItem::Text(texts[t], label,
                                    {30.0f + static_cast<float>(t % 4) * 170.0f,
                                     1260.0f - static_cast<float>(t / 4) * 40.0f},
                                    {0.0f, 1.0f}, 2));
        }
        r.EndFrame();
    }

    // Declared first and so destroyed last: the sprite pointers below point into it.
    SpriteCatalog art;
    std::unique_ptr<SdlRenderer> renderer;
    std::vector<const Sprite*> soldiers;
    std::vector<const Sprite*> foes;
};

void BM_StressFrameSoftware720x1280(benchmark::State& state) {
    StressScene scene;
    scene.Frame(0);  // first frame: textures, pre-scaled sprites and texts are made once
    // Taken after the warm-up frame, so text_renders counts only rasters made in the timed loop,
    // summed over all iterations. It stays 0 while the labels are reused.
    const uint64_t rastersBefore = scene.renderer->Texts().Work().rasters;
    int frame = 1;
    for (auto _ : state) scene.Frame(frame++);
    state.counters["drawn"] = static_cast<double>(scene.renderer->LastFrame().drawn);
    state.counters["text_renders"] =
        static_cast<double>(scene.renderer->Texts().Work().rasters - rastersBefore);
}
BENCHMARK(BM_StressFrameSoftware720x1280)->Unit(benchmark::kMillisecond);

// One label with inline colour marks, submitted unchanged in each frame. There is no warm-up here,
// so the first raster falls inside the timed loop and is included in text_renders.
void BM_UnchangedLabel(benchmark::State& state) {
    OffscreenOutput* image = nullptr;
    auto output = std::make_unique<OffscreenOutput>(SizeI{720, 1280});
    // The raw pointer must be taken before the move empties the unique_ptr; the object itself
    // stays at the same address.
    image = output.get();
    SdlRenderer renderer(std::move(output),
                         std::make_unique<FontSet>(FontSettings::Load(kContent + "/fonts.toml")));
    renderer.SetView(0, OrthoCamera::ScreenSpace());
    TextStyle style;
    style.fontSize = 28.0f;
    for (auto _ : state) {
        renderer.BeginFrame();
        renderer.Submit(DrawItem::Text("Gold [ffbb00]1.23M[-]", style, {20.0f, 1260.0f}));
        renderer.EndFrame();
    }
    benchmark::DoNotOptimize(image);
    state.counters["text_renders"] = static_cast<double>(renderer.Texts().Work().rasters);
}
BENCHMARK(BM_UnchangedLabel);

}  // namespace
}  // namespace gs
