#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>

#include "engine/render/CoveredAreas.h"

namespace gs {
namespace {

constexpr int kSize = 48;
using Grid = std::array<int, kSize * kSize>;

bool Inside(const SDL_Rect& r, int x, int y) {
    return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h;
}

// For every draw, each pixel must be in exactly one piece when no later overwriting draw covers
// it, and in at most one otherwise (a draw may keep hidden pixels, never drop or repeat a shown
// one).
void ExpectPiecesShowWhatStaysVisible(const std::vector<PlannedDraw>& draws) {
    CoveredAreas areas;
    areas.Plan(draws);
    for (std::size_t i = 0; i < draws.size(); ++i) {
        Grid count{};
        for (const SDL_Rect& piece : areas.VisibleParts(i)) {
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x) count[y * kSize + x] += Inside(piece, x, y);
        }
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                bool hidden = false;
                for (std::size_t j = i + 1; j < draws.size(); ++j)
                    hidden |= draws[j].overwrites && Inside(draws[j].rect, x, y);
                const int n = count[y * kSize + x];
                if (!Inside(draws[i].rect, x, y)) {
                    ASSERT_EQ(n, 0)
                        << "draw " << i << " outside its rectangle at " << x << "," << y;
                } else if (hidden) {
                    ASSERT_LE(n, 1) << "draw " << i << " at " << x << "," << y;
                } else {
                    ASSERT_EQ(n, 1) << "draw " << i << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(CoveredAreas, ATowerOfOpaqueFloorsHidesTheSkyBehindIt) {
    const std::vector<PlannedDraw> draws = {
        {{0, 0, 48, 48}, true},     // the sky
        {{10, 10, 12, 8}, false},   // a cloud wholly behind the floors
        {{-6, 30, 20, 10}, false},  // a cloud partly beside them
        {{4, 0, 40, 12}, true},     // floors, one above the other
        {{4, 12, 40, 12}, true},   {{4, 24, 40, 12}, true},
        {{8, 5, 10, 10}, false},  // a unit in front
    };
    CoveredAreas areas;
    areas.Plan(draws);
    EXPECT_TRUE(areas.VisibleParts(1).empty());
    EXPECT_FALSE(areas.VisibleParts(2).empty());
    ASSERT_EQ(areas.VisibleParts(6).size(), 1u);  // nothing is drawn over it
    ExpectPiecesShowWhatStaysVisible(draws);
}

TEST(CoveredAreas, OnlyLaterDrawsThatOverwriteHideAnything) {
    ExpectPiecesShowWhatStaysVisible({
        {{5, 5, 30, 30}, true},
        {{0, 0, 20, 20}, false},   // blended over the first: hides nothing
        {{10, 10, 20, 20}, true},  // overwrites parts of both
        {{}, true},                // not planned
        {{12, 0, 4, 48}, true},
    });
}

TEST(CoveredAreas, ManyScatteredCoversKeepEveryShownPixelOnce) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> at(-8, kSize), size(1, 24), coin(0, 2);
    for (int frame = 0; frame < 20; ++frame) {
        std::vector<PlannedDraw> draws;
        for (int i = 0; i < 30; ++i)
            draws.push_back(
                {{at(random), at(random), size(random), size(random)}, coin(random) > 0});
        ExpectPiecesShowWhatStaysVisible(draws);
    }
}

}  // namespace
}  // namespace gs
