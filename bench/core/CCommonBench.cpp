// Stat calculation at low and very high soldier levels (its cost must not grow with the level),
// on the small tables of the progress tests and on the game's own, and save and load of a
// late-game record on the small tables.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Settings.h"

namespace gs {
namespace {

const std::string kTestTables = std::string(GS_CONTENT_DIR) + "/../tests/core/fixtures";
const std::string kGameTables = GS_CONTENT_DIR;

// Loads the tables under `root` unless they are the ones loaded.
void LoadTables(const std::string& root) {
    static const bool settingsLoaded = [] {
        Settings::Load(std::string(GS_CONTENT_DIR) + "/settings.toml", "");
        return true;
    }();
    (void)settingsLoaded;
    static std::string loadedRoot;
    if (loadedRoot == root) return;
    ContentPaths::SetContentRoot(root);
    CDataBase::Init();
    loadedRoot = root;
}

void StartWithSoldiersAt(int level, const std::string& tables = kTestTables) {
    LoadTables(tables);
    CCommon::ResetState();
    CCommon::SetDefault();
    for (CPlayerUnit& u : CCommon::unit) u.level = level;
}

void BM_Calc(benchmark::State& state, const std::string& tables) {
    StartWithSoldiersAt(static_cast<int>(state.range(0)), tables);
    CCommon::Calc();
    for (auto _ : state) {
        CCommon::Calc();
        benchmark::DoNotOptimize(CCommon::unit.back().price);
    }
}
BENCHMARK_CAPTURE(BM_Calc, test_tables, kTestTables)->Arg(10)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK_CAPTURE(BM_Calc, game_tables, kGameTables)->Arg(10)->Arg(1000)->Arg(10000)->Arg(100000);

// The way a player raises levels: one level bought, then the stats derived again.
void BM_CalcAfterLevelBought(benchmark::State& state) {
    StartWithSoldiersAt(static_cast<int>(state.range(0)));
    CCommon::Calc();
    for (auto _ : state) {
        CPlayerUnit& u =
            CCommon::unit[static_cast<size_t>(state.iterations()) % CCommon::unit.size()];
        u.level += 1;
        CCommon::Calc();
        benchmark::DoNotOptimize(u.price);
    }
}
BENCHMARK(BM_CalcAfterLevelBought)->Arg(10)->Arg(1000)->Arg(10000)->Arg(100000);

void MakeLateGame() {
    StartWithSoldiersAt(0);
    CCommon::curGold = Decimal::Parse("98765432109876543210.25");
    CCommon::curGem = 54321;
    for (size_t i = 0; i < CCommon::unit.size(); ++i) {
        CCommon::unit[i].level = 2000 + static_cast<int>(i);
        CCommon::unit[i].metal = 12;
    }
    for (CPlayerHero& h : CCommon::hero) {
        h.unitData.level = 300;
        h.unitData.metal = 12;
        h.curExp = Decimal::Parse("123456.5");
        h.skillLevel = {20, 10, 10, 10, 10, 0};
        h.skillCoolTime[1] = CCommon::GetNextTickTime(30.5f);
    }
    for (int id = 1; id <= 15; ++id) CCommon::artifactList.push_back({id, 50});
    for (size_t t = 0; t < kTowerSlots; ++t) {
        for (size_t d = 0; d < kDifficultyCount; ++d) {
            CCommon::maxFloor[d][t] = 100;
            CCommon::sealedFloor[d][t] = 80;
        }
        CCommon::unlockLevel[t] = 4;
    }
    CCommon::coolTime[0][7] = CCommon::GetNextTickTime(3600);
    CCommon::isFirstRun = false;
    CCommon::boostSpeedTime = 1234.5f;
    CCommon::Calc();
}

std::filesystem::path BenchDir() {
    return std::filesystem::temp_directory_path() / ("gs-core-bench-" + std::to_string(::getpid()));
}

// The store without a file: Save builds, enciphers and stores the record; the flush writes nothing.
void BM_Save(benchmark::State& state) {
    MakeLateGame();
    PlayerPrefs::Open("");
    for (auto _ : state) CCommon::Save();
    state.counters["record_bytes"] = static_cast<double>(PlayerPrefs::GetString("save04").size());
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

// The same with the store written to its file and synced, as the game does.
void BM_SaveWithFileSync(benchmark::State& state) {
    MakeLateGame();
    std::filesystem::create_directories(BenchDir());
    PlayerPrefs::Open((BenchDir() / "prefs.xml").string());
    for (auto _ : state) CCommon::Save();
    std::filesystem::remove_all(BenchDir());
}
BENCHMARK(BM_SaveWithFileSync)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
    MakeLateGame();
    PlayerPrefs::Open("");
    CCommon::Save();
    for (auto _ : state) CCommon::Load();
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gs
