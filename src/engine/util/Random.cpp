#include "engine/util/Random.h"

#include <algorithm>

namespace gs {

namespace {

// splitmix64 spreads any seed (0 included) over the 256 bits of xoshiro's state.
uint64_t SplitMix64(uint64_t& x) {
    x += 0x9e3779b97f4a7c15ull;
    uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

constexpr uint64_t RotateLeft(uint64_t v, int bits) { return (v << bits) | (v >> (64 - bits)); }

// Value() takes 24 random bits and divides by their largest value, so 0 and 1 are both reachable
// and every float step in between is equally likely.
constexpr uint32_t kUnitBits = 24;
constexpr float kUnitLargest = static_cast<float>((1u << kUnitBits) - 1);

}  // namespace

Random::Random(uint64_t seed) : state_{} { Seed(seed); }

void Random::Seed(uint64_t seed) {
    for (uint64_t& word : state_) word = SplitMix64(seed);
}

// xoshiro256** (Blackman and Vigna); the top 32 bits of each output are the best mixed.
uint32_t Random::NextU32() {
    const uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return static_cast<uint32_t>(result >> 32);
}

float Random::Value() { return static_cast<float>(NextU32() >> (32 - kUnitBits)) / kUnitLargest; }

float Random::Range(float a, float b) {
    const float t = Value();
    if (t == 1.0f) return b;
    // Separate statements so no compiler fuses them into one multiply-add: replays must give the
    // same bits on every platform.
    const float offset = (b - a) * t;
    const float result = a + offset;
    return std::clamp(result, std::min(a, b), std::max(a, b));
}

// Lemire's multiply-and-reject: unbiased for every span, one draw in almost every case.
int Random::Range(int a, int b) {
    if (b <= a) return a;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    uint64_t product = static_cast<uint64_t>(NextU32()) * span;
    const uint32_t threshold = static_cast<uint32_t>((uint64_t{1} << 32) % span);
    while (static_cast<uint32_t>(product) < threshold) {
        product = static_cast<uint64_t>(NextU32()) * span;
    }
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(product >> 32));
}

Random& Random::Game() {
    static Random game(1);
    return game;
}

Random& Random::Looks() {
    static Random looks(2);
    return looks;
}

}  // namespace gs
