// Battle frames with bosses and traps, on the real content, headless, at the fixed step:
//   - boss fights: the six bosses, each on its own floor with ten player units in the fight, their
//     special attacks and summons running;
//   - trap floors: sixty floors with two traps each (every kind of trap) and four units a floor
//     standing in them;
//   - stress: the stress frame of BattleFrameBench (300 open floors of the infinity tower with
//     their monsters and traps, 200 player units) with the six boss fights on top.
// Each benchmark builds its scene and plays it for a while (not timed), then times whole frames.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchBattle.h"

namespace gs::bench {
namespace {

constexpr int kInfinityTower = 6;
constexpr int kWarmUpFrames = 30 * 30;
constexpr int kBosses = 6;
constexpr int kUnitsPerBoss = 10;

void CountUnits(benchmark::State& state, World& world) {
    state.counters["players"] = static_cast<double>(world.CountWithTag("Player"));
    state.counters["monsters"] = static_cast<double>(world.CountWithTag("Monster"));
}

// Boss n on floor firstFloor + 2n, with its units walking into the fight from the floor's entry.
void PlaceBossFights(BenchBattle& battle, int firstFloor) {
    for (int n = 1; n <= kBosses; ++n) {
        const int floor = firstFloor + 2 * n;
        battle.PlaceBoss("boss_" + std::to_string(n), floor);
        for (int i = 0; i < kUnitsPerBoss; ++i) battle.PlaceSoldier(i, floor);
    }
}

void BM_BossFightFrame(benchmark::State& state) {
    BenchBattle battle(5, enumDifficulty::easy);
    battle.OpenFloors(1);
    PlaceBossFights(battle, 1);
    battle.GetWorld().StepFixed(kWarmUpFrames);
    for (auto _ : state) battle.GetWorld().StepFixed(1);
    CountUnits(state, battle.GetWorld());
}
BENCHMARK(BM_BossFightFrame)->Unit(benchmark::kMicrosecond);

// Every tower's trap template laid twice on each of sixty floors (as on a tenth floor), the floors
// open and four units standing in the traps of each.
void BM_TrapFloorFrame(benchmark::State& state) {
    constexpr int kFloors = 60;
    BenchBattle battle(kInfinityTower, enumDifficulty::normal);
    battle.OpenFloors(kFloors);
    World& world = battle.GetWorld();
    for (int floor = 1; floor <= kFloors; ++floor) {
        const PrefabRef trap = Resources::Load("Prefabs/BG/Trap/trap" + std::to_string(floor % 7));
        GameObject& background = *battle.Mode().GetFloorData(floor).floorObj;
        const float y = background.Position().y;
        for (const float x : {-1.0f, 1.0f}) {
            trap->Instantiate(world, {x, y, -7}, 0, &background)
                .SendMessage(kSetLevel, battle.Mode().GetMonsterLevelByFloor(floor));
            for (int i = 0; i < 2; ++i) {
                CUnitPlayer& unit = battle.PlaceSoldier(i, floor);
                unit.moveSpeed = 0;
                unit.position.x = x;
            }
        }
    }
    world.StepFixed(kWarmUpFrames);
    for (auto _ : state) world.StepFixed(1);
    CountUnits(state, world);
}
BENCHMARK(BM_TrapFloorFrame)->Unit(benchmark::kMicrosecond);

// The stress frame (its 90 traps included) with the six boss fights above its open floors.
void BM_StressFrameWithBossesAndTraps(benchmark::State& state) {
    constexpr int kOpenFloors = 300;
    BenchBattle battle(kInfinityTower, enumDifficulty::normal);
    battle.OpenFloors(kOpenFloors);
    battle.PlaceSoldiers(200, 250);
    PlaceBossFights(battle, kOpenFloors);
    battle.GetWorld().StepFixed(kWarmUpFrames);
    for (auto _ : state) battle.GetWorld().StepFixed(1);
    CountUnits(state, battle.GetWorld());
}
BENCHMARK(BM_StressFrameWithBossesAndTraps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gs::bench
