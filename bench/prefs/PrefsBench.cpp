// Export, flush and load of a store shaped like the game's: 200 keys, mostly ints, some floats
// and strings, two of them multi-kilobyte save records. The flush is measured with the full
// sync (what Save does) and without it, to show what the sync itself costs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsFile.h"

namespace gs {
namespace {

constexpr int kKeys = 200;

std::filesystem::path BenchFile() {
    return std::filesystem::temp_directory_path() /
           ("gs-prefs-bench-" + std::to_string(::getpid())) / "prefs.xml";
}

void FillGameLikeStore() {
    PlayerPrefs::Open(BenchFile().string());
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetString("save04", std::string(3000, '7'));
    PlayerPrefs::SetString("save02", std::string(4000, 'Q'));
    for (int i = 2; i < kKeys; ++i) {
        const std::string key = "KEY_" + std::to_string(i);
        if (i % 10 == 0) {
            PlayerPrefs::SetFloat(key, static_cast<float>(i) * 0.37f);
        } else if (i % 5 == 0) {
            PlayerPrefs::SetString(key, "1712345678 & <" + key + ">");
        } else {
            PlayerPrefs::SetInt(key, i * 1237);
        }
    }
}

void CleanUp() { std::filesystem::remove_all(BenchFile().parent_path()); }

void BM_ExportXml(benchmark::State& state) {
    FillGameLikeStore();
    for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::ExportXml());
    state.SetBytesProcessed(
        static_cast<int64_t>(state.iterations() * PlayerPrefs::ExportXml().size()));
}
BENCHMARK(BM_ExportXml);

void BM_ImportXml(benchmark::State& state) {
    FillGameLikeStore();
    const std::string xml = PlayerPrefs::ExportXml();
    for (auto _ : state) PlayerPrefs::ImportXml(xml);
}
BENCHMARK(BM_ImportXml);

void BM_SaveSynced(benchmark::State& state) {
    FillGameLikeStore();
    for (auto _ : state) {
        if (!PlayerPrefs::Save()) state.SkipWithError("save failed");
    }
    CleanUp();
}
BENCHMARK(BM_SaveSynced)->Unit(benchmark::kMicrosecond);

// The same flush as Save, less the two fsync calls.
void BM_SaveWithoutSync(benchmark::State& state) {
    FillGameLikeStore();
    for (auto _ : state) {
        WriteFileAtomically(PlayerPrefs::File(), PlayerPrefs::ExportXml(), FileSync::CacheOnly);
    }
    CleanUp();
}
BENCHMARK(BM_SaveWithoutSync)->Unit(benchmark::kMicrosecond);

// The game's hot path during save and load: by-key writes and reads of known keys.
void BM_SetAndGetByKey(benchmark::State& state) {
    FillGameLikeStore();
    const std::string key = "KEY_17";
    int value = 0;
    for (auto _ : state) {
        PlayerPrefs::SetInt(key, ++value);
        benchmark::DoNotOptimize(PlayerPrefs::GetInt(key));
    }
}
BENCHMARK(BM_SetAndGetByKey);

}  // namespace
}  // namespace gs
