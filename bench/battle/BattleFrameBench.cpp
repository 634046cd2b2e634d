// One battle frame on the real content, headless, at the fixed step:
//   - early game: tower 0 on easy, floors 1-3 open, about ten soldiers fighting;
//   - stress: 300 open floors of the infinity tower with their monsters and 200 player units
//     (2 300 units; the soldiers never kill);
//   - stress with kills: 3 000 units on 300 floors, soldiers that kill, monsters respawning and
//     dropping gold;
//   - density: 300 floors and more and more soldiers on them (2 300 to 8 000 units), the cost
//     per unit;
//   - scaling: the cost per unit with 300 and with 3 000 units (monsters and soldiers).
// Each benchmark builds its own scene (not timed) and then times whole frames of it.
#include <benchmark/benchmark.h>

#include "BenchBattle.h"
#include "battle/CGameMode.h"
#include "core/CCommon.h"
#include "engine/scene/World.h"

namespace gs {
namespace {

constexpr int kInfinityTower = 6;
constexpr int kWarmUpFrames = 30 * 30;

using bench::BenchBattle;

void CountUnits(benchmark::State& state, World& world) {
    state.counters["soldiers"] = static_cast<double>(world.CountWithTag("Player"));
    state.counters["monsters"] = static_cast<double>(world.CountWithTag("Monster"));
}

// Times frames after the warm-up; the counter is the frame time per unit.
void TimeFramesPerUnit(benchmark::State& state, BenchBattle& battle, int units) {
    battle.GetWorld().StepFixed(kWarmUpFrames);
    for (auto _ : state) battle.GetWorld().StepFixed(1);
    CountUnits(state, battle.GetWorld());
    state.counters["per_unit"] = benchmark::Counter(
        static_cast<double>(units),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Tower 0 on easy: the first three floors open, the spawner running until ten soldiers are out.
void BM_EarlyGameFrame(benchmark::State& state) {
    BenchBattle battle(0, enumDifficulty::easy);
    for (int floor = 1; floor <= 3; ++floor) {
        CGameMode::ReachedFloor() = floor;
        battle.GetWorld().StepFixed(1);
    }
    while (battle.GetWorld().CountWithTag("Player") < 10) battle.GetWorld().StepFixed(1);
    for (auto _ : state) battle.GetWorld().StepFixed(1);
    CountUnits(state, battle.GetWorld());
}
BENCHMARK(BM_EarlyGameFrame)->Unit(benchmark::kMicrosecond);

// 300 open floors (2 100 monsters) and 200 player units in their fights.
void BM_StressFrame(benchmark::State& state) {
    BenchBattle battle(kInfinityTower, enumDifficulty::normal);
    battle.OpenFloors(300);
    battle.PlaceSoldiers(200, 250);
    battle.GetWorld().StepFixed(kWarmUpFrames);
    for (auto _ : state) battle.GetWorld().StepFixed(1);
    CountUnits(state, battle.GetWorld());
}
BENCHMARK(BM_StressFrame)->Unit(benchmark::kMillisecond);

// 300 open floors and 650 soldiers that kill a monster with a blow: monsters die, drop gold and
// respawn on every floor (one a tenth of a second, so the floors stay about full; with the dying
// ones about 2 350 monsters, 3 000 units in all) while the soldiers climb.
void BM_StressFrameKilling(benchmark::State& state) {
    constexpr int kFloors = 300;
    constexpr int kSoldiers = 650;
    constexpr float kRespawnSeconds = 0.1f;
    constexpr int kClimbedInWarmUp = 30;
    BenchBattle battle(kInfinityTower, enumDifficulty::normal);
    battle.OpenFloors(kFloors);
    for (int floor = 1; floor <= kFloors; ++floor)
        battle.Mode().GetFloorData(floor).maxCreateTime = kRespawnSeconds;
    // Below the top floors: the climbers reach the top, and open no more floors, after the
    // warm-up.
    battle.PlaceSoldiers(kSoldiers, kFloors - kClimbedInWarmUp,
                         Decimal::Parse("1000000000000000000000000"));
    battle.GetWorld().StepFixed(kWarmUpFrames);
    const int killsBefore = battle.Mode().KillCount();
    for (auto _ : state) battle.GetWorld().StepFixed(1);
    CountUnits(state, battle.GetWorld());
    state.counters["kills_per_frame"] =
        benchmark::Counter(static_cast<double>(battle.Mode().KillCount() - killsBefore),
                           benchmark::Counter::kAvgIterations);
    state.counters["floors"] = CGameMode::ReachedFloor();
}
BENCHMARK(BM_StressFrameKilling)->Unit(benchmark::kMillisecond);

// 300 open floors (2 100 monsters) with state.range(0) units in all, the rest soldiers that
// never kill; the counter is the frame time per unit, which should not grow with the crowd.
void BM_StressFrameDensity(benchmark::State& state) {
    constexpr int kFloors = 300;
    const auto units = static_cast<int>(state.range(0));
    BenchBattle battle(kInfinityTower, enumDifficulty::normal);
    battle.OpenFloors(kFloors);
    battle.PlaceSoldiers(units - static_cast<int>(battle.GetWorld().CountWithTag("Monster")),
                         kFloors);
    TimeFramesPerUnit(state, battle, units);
}
BENCHMARK(BM_StressFrameDensity)
    ->Arg(2300)
    ->Arg(4000)
    ->Arg(6000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond);

// Units in the proportions of the stress frame (seven monsters a floor, a soldier for every
// 1.5 floors); the counter is the frame time per unit.
void BM_FramePerUnit(benchmark::State& state) {
    const auto units = static_cast<int>(state.range(0));
    const int floors = units * 10 / 85;
    BenchBattle battle(kInfinityTower, enumDifficulty::normal);
    battle.OpenFloors(floors);
    battle.PlaceSoldiers(units - floors * 7, floors * 5 / 6);
    TimeFramesPerUnit(state, battle, units);
}
BENCHMARK(BM_FramePerUnit)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gs
