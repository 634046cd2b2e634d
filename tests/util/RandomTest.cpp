/*
 * Pins down the sequence, the range limits and the spread of the random generator. The tests seed
 * explicitly, so the statistical checks see the same draws on each run and cannot fail by chance.
 * Most work on local generators; the last one uses the shared Game and Looks generators and
 * reseeds Game before drawing from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

#include "engine/util/Random.h"

namespace gs {
namespace {

// Seeds found by search whose first Value() is exactly 0 and exactly 1.
constexpr uint64_t kSeedFirstValueZero = 15115159;
constexpr uint64_t kSeedFirstValueOne = 8280086;

// Advances the caller's generator by count steps, so comparing two sequences needs two generators
// or a reseed in between.
std::vector<uint32_t> Draws(Random& random, int count) {
    std::vector<uint32_t> draws;
    for (int i = 0; i < count; ++i) draws.push_back(random.NextU32());
    return draws;
}

TEST(Random, SameSeedSameSequence) {
    Random a(42);
    Random b(42);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.Value(), b.Value());
        // Both generators must make the same calls in the same order, since a skipped draw on one
        // side would shift what follows.
        ASSERT_EQ(a.Range(-5.0f, 5.0f), b.Range(-5.0f, 5.0f));
        ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    }
    Random c(43);
    Random d(42);
    EXPECT_NE(Draws(c, 8), Draws(d, 8));
    // d has already given eight draws here, so matching the fresh e shows that Seed discards
    // earlier progress.
    d.Seed(43);
    Random e(43);
    EXPECT_EQ(Draws(d, 8), Draws(e, 8));
}

TEST(Random, SequenceIsFixedForReplays) {
    // xoshiro256** seeded by splitmix64; a change here breaks every stored replay and digest.
    Random random(1);
    EXPECT_EQ(Draws(random, 4),
              (std::vector<uint32_t>{3019026285u, 2235258262u, 2465765206u, 1680743547u}));
}

TEST(Random, FloatEndsAreReachable) {
    EXPECT_EQ(Random(kSeedFirstValueZero).Value(), 0.0f);
    EXPECT_EQ(Random(kSeedFirstValueOne).Value(), 1.0f);
    // The third pair runs downwards: a first value of 0 must still give a (9.0) and 1 must give b
    // (-1.3), exactly and without rounding drift.
    for (const auto& [a, b] :
         {std::pair{0.1f, 0.7f}, std::pair{-3.5f, 2.25f}, std::pair{9.0f, -1.3f}}) {
        EXPECT_EQ(Random(kSeedFirstValueZero).Range(a, b), a);
        EXPECT_EQ(Random(kSeedFirstValueOne).Range(a, b), b);
    }
}

TEST(Random, FloatsStayWithinBounds) {
    Random random(7);
    for (int i = 0; i < 100000; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        const float ranged = random.Range(0.1f, 0.7f);
        ASSERT_GE(ranged, 0.1f);
        ASSERT_LE(ranged, 0.7f);
        const float reversed = random.Range(2.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 2.0f);
    }
    EXPECT_EQ(random.Range(3.25f, 3.25f), 3.25f);
}

TEST(Random, IntsExcludeTheUpperBound) {
    Random random(11);
    constexpr int kDraws = 60000;
    std::array<int, 6> counts{};
    for (int i = 0; i < kDraws; ++i) {
        const int value = random.Range(0, 6);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 6);
        ++counts[static_cast<size_t>(value)];
    }
    // Evaluated left to right in integers: 60000 / 6 = 10000 expected per value, with a tolerance
    // of 10000 * 5 / 100 = 500.
    for (int count : counts) EXPECT_NEAR(count, kDraws / 6, kDraws / 6 * 5 / 100);
    for (int i = 0; i < 1000; ++i) {
        const int value = random.Range(-3, -1);
        ASSERT_TRUE(value == -3 || value == -2) << value;
        // The width of this range does not fit in an int, so it exercises the widest span Range
        // must handle.
        ASSERT_NE(random.Range(INT_MIN, INT_MAX), INT_MAX);
    }
}

TEST(Random, EmptyIntRangeGivesItsStart) {
    Random random(5);
    EXPECT_EQ(random.Range(5, 5), 5);
    // A reversed int range counts as empty and gives its start, whereas reversed float bounds are
    // drawn from.
    EXPECT_EQ(random.Range(5, -2), 5);
    EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(Random, ValueIsRoughlyUniform) {
    Random random(2024);
    constexpr int kBuckets = 10;
    constexpr int kDraws = 200000;
    std::array<int, kBuckets> counts{};
    double sum = 0;
    for (int i = 0; i < kDraws; ++i) {
        const float value = random.Value();
        sum += value;
        // Value can return exactly 1, which would index bucket 10, so the index is capped at 9.
        ++counts[std::min(kBuckets - 1, static_cast<int>(value * kBuckets))];
    }
    for (int count : counts) EXPECT_NEAR(count, kDraws / kBuckets, kDraws / kBuckets * 3 / 100);
    EXPECT_NEAR(sum / kDraws, 0.5, 0.005);
}

TEST(Random, LooksNeverDisturbsGame) {
    Random::Game().Seed(99);
    const std::vector<uint32_t> alone = Draws(Random::Game(), 10);
    Random::Game().Seed(99);
    std::vector<uint32_t> interleaved;
    for (int i = 0; i < 10; ++i) {
        // If the two generators shared state, this extra draw would shift the Game sequence away
        // from alone.
        Random::Looks().Value();
        interleaved.push_back(Random::Game().NextU32());
    }
    EXPECT_EQ(interleaved, alone);
    EXPECT_NE(&Random::Game(), &Random::Looks());
    EXPECT_EQ(&Random::Game(), &Random::Game());
}

}  // namespace
}  // namespace gs
