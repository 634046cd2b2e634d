#pragma once
// The headless battle simulator: the game scene without a window, entered into one tower at one
// difficulty and stepped at the fixed frame rate as fast as the machine allows. It reports once
// per simulated minute and at the end, and stops early at a clear (or a boss tower's fail).
#include <cstdint>
#include <functional>
#include <iosfwd>

namespace gs {

class World;

struct SimOptions {
    int tower = 0;
    int difficulty = 0;    // enumDifficulty: 0 easy, 1 normal, 2 hard
    double minutes = 10;   // simulated (real-time) minutes to run at most
    uint64_t seed = 1;
    bool save = false;     // keep the progress the battle saves; otherwise nothing is written
    bool heroAuto = false; // keep the hero in play, on the highest open floor when it may return
    bool autoBuy = false;  // spend gold once a second as an attentive player would (SimAutoBuyer)
};

// Places the whole game scene (every room's objects) in a world; the app's start-up provides it.
using SceneBuilder = std::function<void(World&)>;

// Runs the simulation in the scene `buildScene` places and writes its report to `out`. Returns 0
// when it ran (to the time limit or to the end of the tower), 1 when the options or the game data
// are wrong (the reason is written to `out`).
int RunSimulation(const SimOptions& options, std::ostream& out, const SceneBuilder& buildScene);

// A fingerprint of the battle's state: progress, and every active unit and coin with its place and
// life. Two runs from the same seed and the same steps give the same value.
uint64_t BattleStateDigest(const World& world);

}  // namespace gs
