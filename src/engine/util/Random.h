#pragma once
// The game's random service. Two streams: Game() for everything that changes game state (seeded,
// replayable) and Looks() for cosmetic jitter only, so looks never change a replay.
#include <cstdint>

namespace gs {

class Random {
  public:
    explicit Random(uint64_t seed = 1);
    void Seed(uint64_t seed);

    float Value();                  // uniform in [0, 1], both ends included
    float Range(float a, float b);  // uniform in [a, b], both ends included
    // Uniform integer in [a, b), b excluded; a (without a draw) when b <= a.
    int Range(int a, int b);
    uint32_t NextU32();

    static Random& Game();
    static Random& Looks();

  private:
    uint64_t state_[4];
};

}  // namespace gs
