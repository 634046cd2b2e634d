// Decimal arithmetic on the values the game handles most: prices, gold sums and growth factors.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/util/Decimal.h"
#include "engine/util/NumberFormat.h"

namespace gs {
namespace {

// Times single Decimal operations, a batch sum and number formatting. Operands are mostly parsed
// before the timed loop, so that only the operation is measured. In the arithmetic and comparison
// cases one operand passes through DoNotOptimize on each iteration, which makes the compiler treat
// it as changed and stops it from computing the result once; the result passes through as well, so
// the work is not dropped.
void BM_MultiplyPriceByGrowth(benchmark::State& state) {
    Decimal price = Decimal::Parse("12345.67");
    const Decimal growth = Decimal::Parse("1.03");
    for (auto _ : state) {
        benchmark::DoNotOptimize(price);
        benchmark::DoNotOptimize(price * growth);
    }
}
BENCHMARK(BM_MultiplyPriceByGrowth);

// Both operands past 32 bits: the 128-bit product path.
void BM_MultiplyLargeGold(benchmark::State& state) {
    // As whole numbers these are 9876543210987 and 10000005. Their product, about 9.88e19, is past
    // the 64-bit limit of about 1.84e19.
    Decimal gold = Decimal::Parse("98765432109.87");
    const Decimal rate = Decimal::Parse("1.0000005");
    for (auto _ : state) {
        benchmark::DoNotOptimize(gold);
        benchmark::DoNotOptimize(gold * rate);
    }
}
BENCHMARK(BM_MultiplyLargeGold);

// A product past 28 digits that must be rounded back.
void BM_MultiplyRounding(benchmark::State& state) {
    Decimal a = Decimal::Parse("1.2345678901234567890123456789");
    const Decimal b = Decimal::Parse("1.0300000000000000000000000001");
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(a * b);
    }
}
BENCHMARK(BM_MultiplyRounding);

void BM_AddGoldSameScale(benchmark::State& state) {
    // Both values have two decimals, so the digits add directly: 123456789 + 1725 gives
    // 1234585.14.
    Decimal gold = Decimal::Parse("1234567.89");
    const Decimal coin = Decimal::Parse("17.25");
    for (auto _ : state) {
        benchmark::DoNotOptimize(gold);
        benchmark::DoNotOptimize(gold + coin);
    }
}
BENCHMARK(BM_AddGoldSameScale);

void BM_AddMixedScales(benchmark::State& state) {
    // The whole number must first be brought to four decimals: 9876543210000 + 123456 gives
    // 987654333.3456.
    Decimal gold = Decimal::Parse("987654321");
    const Decimal drop = Decimal::Parse("12.3456");
    for (auto _ : state) {
        benchmark::DoNotOptimize(gold);
        benchmark::DoNotOptimize(gold + drop);
    }
}
BENCHMARK(BM_AddMixedScales);

// A running total over a batch of drops, as the coin collector adds them.
void BM_SumDrops(benchmark::State& state) {
    std::vector<Decimal> drops;
    // 37 shares no factor with 1000, so the drops are the amounts 0.00 to 9.99, once each in mixed
    // order, and total 4995.
    for (int i = 0; i < 1000; ++i) drops.push_back(Decimal(i * 37 % 1000) / 100);
    for (auto _ : state) {
        // Starts from zero in each iteration, so the sums stay the same size however long the run
        // is.
        Decimal total = 0;
        for (const Decimal& drop : drops) total += drop;
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(drops.size()));
}
BENCHMARK(BM_SumDrops);

void BM_DivideNonTerminating(benchmark::State& state) {
    // 33.333... never ends, so the division has to run to the limit of the precision.
    Decimal a = Decimal::Parse("100");
    const Decimal b = Decimal::Parse("3");
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(a / b);
    }
}
BENCHMARK(BM_DivideNonTerminating);

void BM_DivideByThousand(benchmark::State& state) {
    Decimal gold = Decimal::Parse("1234567.89");
    // This quotient does end, at 1234.56789.
    const Decimal thousand = 1000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gold);
        benchmark::DoNotOptimize(gold / thousand);
    }
}
BENCHMARK(BM_DivideByThousand);

void BM_Compare(benchmark::State& state) {
    Decimal gold = Decimal::Parse("1234567.89");
    // Differs from gold only in the second decimal, and in scale, so the leading digits cannot
    // decide the result.
    const Decimal price = Decimal::Parse("1234567.8");
    for (auto _ : state) {
        benchmark::DoNotOptimize(gold);
        benchmark::DoNotOptimize(gold >= price);
    }
}
BENCHMARK(BM_Compare);

void BM_ParseAndPrint(benchmark::State& state) {
    for (auto _ : state) {
        // Parsing is inside the loop on purpose: the time covers both directions.
        benchmark::DoNotOptimize(Decimal::Parse("123456789.123456789").ToString());
    }
}
BENCHMARK(BM_ParseAndPrint);

void BM_FormatN2(benchmark::State& state) {
    const Decimal value = Decimal::Parse("1234567.891");
    for (auto _ : state) benchmark::DoNotOptimize(FormatNumber(value, "N2"));
}
BENCHMARK(BM_FormatN2);

void BM_FloatToString(benchmark::State& state) {
    // Eight digits, one more than the text keeps, so rounding is part of the work.
    float value = 1234.5678F;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(FloatToString(value));
    }
}
BENCHMARK(BM_FloatToString);

}  // namespace
}  // namespace gs
