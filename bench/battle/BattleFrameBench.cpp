// One battle frame on the real content, headless, at the fixed step:
//   - early game: tower 0 on easy, floors 1-3 open, about ten soldiers fighting;
//   - stress: 300 open floors of the infinity tower with their monsters and 200 player units;
//   - scaling: the cost per unit with 300 and with 3 000 units (monsters and soldiers).
// Each benchmark builds its own scene (not timed) and then times whole frames of it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/BattleComponents.h"
#include "console/GameComponents.h"
#include "battle/CGameMode.h"
#include "battle/CObjectPool.h"
#include "battle/CUnitPlayer.h"
#include "core/CCommon.h"
#include "core/CModeControl.h"
#include "core/GameScene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Random.h"
#include "engine/util/Settings.h"

namespace gs {
namespace {

namespace fs = std::filesystem;

constexpr int kInfinityTower = 6;
constexpr int kWarmUpFrames = 30 * 30;

// The game scene in a battle, with its preference store in a temporary folder.
class BenchBattle {
public:
    BenchBattle(int tower, enumDifficulty difficulty) {
        static const bool prepared = [] {
            Settings::Load(std::string(GS_CONTENT_DIR) + "/settings.toml", "");
            ContentPaths::SetContentRoot(GS_CONTENT_DIR);
            RegisterGameComponents();
            return true;
        }();
        (void)prepared;
        std::string pattern = (fs::temp_directory_path() / "gs_battle_bench_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
        dir_ = pattern;
        PlayerPrefs::Open((dir_ / "prefs.xml").string());
        CCommon::ResetState();
        Random::Game().Seed(1);
        Random::Looks().Seed(1);
        world_ = std::make_unique<World>();
        BuildGameScene(*world_);
        world_->Step(0);
        CCommon::curTowerIdx = tower;
        CCommon::difficulty = difficulty;
        CModeControl::instance->Set("GameMode");
    }
    ~BenchBattle() {
        world_.reset();
        CCommon::ResetState();
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    BenchBattle(const BenchBattle&) = delete;
    BenchBattle& operator=(const BenchBattle&) = delete;

    World& GetWorld() { return *world_; }
    CGameMode& Mode() { return *CGameMode::instance; }

    // Opens floors 1..count at once (as if reached earlier) and keeps the spawner quiet, so the
    // benchmark places its own player units.
    void OpenFloors(int count) {
        for (CPlayerUnit& type : CCommon::unit) type.level = 0;
        CGameMode::ReachedFloor() = count;
        for (int floor = 1; floor <= count; ++floor) Mode().GetFloorData(floor).Unlock(false);
    }

    // `count` player units spread evenly over floors 1..floors, sturdy enough that the fights
    // they walk into last for the whole benchmark.
    void PlaceSoldiers(int count, int floors) {
        static const char* const kTemplates[] = {"Prefabs/Player/soldier_swordsman", "Prefabs/Player/soldier_archer",
                                                 "Prefabs/Player/soldier_cleric", "Prefabs/Player/soldier_shieldbearer"};
        for (int i = 0; i < count; ++i) {
            const PrefabRef res = Resources::Load(kTemplates[i % 4]);
            GameObject& object = CObjectPool::Instance().GetObject(res, CGameMode::kOffstage);
            auto* soldier = object.GetComponent<CUnitPlayer>();
            const Decimal level = 1000;
            soldier->SetLevel(level, 1, Decimal(1000000), Decimal(1000000000), 1, 0, 1, -1);
            soldier->SetFloor(1 + i * floors / count);
        }
    }

private:
    fs::path dir_;
    std::unique_ptr<World> world_;
};

void CountUnits(benchmark::State& state, World& world) {
    state.counters["soldiers"] = static_cast<double>(world.CountWithTag("Player"));
    state.counters["monsters"] = static_cast<double>(world.CountWithTag("Monster"));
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

// Units in the proportions of the stress frame (seven monsters a floor, a soldier for every
// 1.5 floors); the counter is the frame time per unit.
void BM_FramePerUnit(benchmark::State& state) {
    const auto units = static_cast<int>(state.range(0));
    const int floors = units * 10 / 85;
    BenchBattle battle(kInfinityTower, enumDifficulty::normal);
    battle.OpenFloors(floors);
    battle.PlaceSoldiers(units - floors * 7, floors * 5 / 6);
    battle.GetWorld().StepFixed(kWarmUpFrames);
    for (auto _ : state) battle.GetWorld().StepFixed(1);
    CountUnits(state, battle.GetWorld());
    state.counters["per_unit"] =
        benchmark::Counter(static_cast<double>(units), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(BM_FramePerUnit)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gs
