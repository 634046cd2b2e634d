// One drawn frame of the real game scene through the game's own drawing path (the world through
// its cameras, then the UI): the infinity tower with 300 open floors and 3 000 units, drawn by the
// software renderer into a 720 x 1280 image. The world steps between frames (not timed), so units
// walk and animate as in play.
#include <benchmark/benchmark.h>

#include "BenchBattle.h"
#include "core/CCommon.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/FrameDrawer.h"

namespace gs {
namespace {

constexpr int kInfinityTower = 6;
constexpr int kFloors = 300;
constexpr int kMonstersPerFloor = 7;
constexpr int kUnits = 3000;
constexpr int kSettleFrames = 30 * 5;

using bench::BenchBattle;

std::unique_ptr<Renderer> SoftwareRenderer() {
    RenderTargetOptions options;
    options.kind = RenderTargetKind::Offscreen;
    options.offscreenSize = {720, 1280};
    return CreateRenderer(options);
}

void BM_DrawnGameFrame(benchmark::State& state) {
    BenchBattle battle(kInfinityTower, enumDifficulty::normal);
    battle.OpenFloors(kFloors);
    battle.PlaceSoldiers(kUnits - kFloors * kMonstersPerFloor, kFloors * 5 / 6);
    World& world = battle.GetWorld();
    world.StepFixed(kSettleFrames);
    std::unique_ptr<Renderer> renderer = SoftwareRenderer();
    FrameDrawer drawer;
    drawer.Draw(world, *renderer);  // first frame: textures, scaled sprites and texts are made
    for (auto _ : state) {
        drawer.Draw(world, *renderer);
        state.PauseTiming();
        world.StepFixed(1);
        state.ResumeTiming();
    }
    state.counters["units"] =
        static_cast<double>(world.CountWithTag("Player") + world.CountWithTag("Monster"));
    state.counters["submitted"] = static_cast<double>(renderer->LastFrame().submitted);
    state.counters["drawn"] = static_cast<double>(renderer->LastFrame().drawn);
    state.counters["sprites"] = static_cast<double>(world.Sprites().size());
}
BENCHMARK(BM_DrawnGameFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gs
