// Float number texts as the HUD makes them: a count-down shown with one decimal, a speed with
// two.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/util/NumberFormat.h"

namespace gs {
namespace {

// A count-down from 10 s in 60 Hz frames, and speeds from 0.5 to 3 in steps of 0.01.
std::vector<float> HudFloats() {
    std::vector<float> values;
    for (float left = 10; left > 0; left -= 1.0F / 60) values.push_back(left);
    for (int hundredths = 50; hundredths <= 300; ++hundredths)
        values.push_back(static_cast<float>(hundredths) / 100.0F);
    return values;
}

void FormatAll(benchmark::State& state, const char* format) {
    const std::vector<float> values = HudFloats();
    for (auto _ : state) {
        for (const float value : values) benchmark::DoNotOptimize(FormatNumber(value, format));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}

void BM_FormatFloatN1(benchmark::State& state) { FormatAll(state, "N1"); }
BENCHMARK(BM_FormatFloatN1);

void BM_FormatFloatF2(benchmark::State& state) { FormatAll(state, "F2"); }
BENCHMARK(BM_FormatFloatF2);

}  // namespace
}  // namespace gs
