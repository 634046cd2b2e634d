#pragma once
// The headless battle simulator: the game scene without a window, entered into one tower at one
// difficulty (or, with the campaign option, one tower after another) and stepped at the fixed
// frame rate as fast as the machine allows. It reports once per simulated minute and at the end,
// stops early at a clear (or a boss tower's fail) and prints each battle's state digest.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

namespace gs {

class World;

inline constexpr int kLastCampaignTower = 5;  // the ordinary towers run 0-5

struct SimOptions {
    int tower = 0;
    int difficulty = 0;   // enumDifficulty: 0 easy, 1 normal, 2 hard
    double minutes = 10;  // simulated (real-time) minutes to run at most
    uint64_t seed = 1;
    bool save = false;      // keep the progress the battle saves; otherwise nothing is written
    bool heroAuto = false;  // keep the hero in play, on the highest open floor when it may return
    bool autoBuy = false;   // spend gold once a second as an attentive player would (SimAutoBuyer)
    // After a clear, collect the result screen and go on with the next tower, up to `lastTower`;
    // each clear prints its time.
    bool campaign = false;
    int lastTower = kLastCampaignTower;  // the campaign ends with this tower's clear
    uint64_t looksSeed = 1;  // the cosmetic stream's seed; the battle is the same for every value
    // When set, the progress series (SimProgressLog) is written here as an SVG chart / as CSV.
    std::string plotFile = {};
    std::string csvFile = {};
};

// Places the whole game scene (every room's objects) in a world; the app's start-up provides it.
using SceneBuilder = std::function<void(World&)>;

// Runs the simulation in the scene `buildScene` places and writes its report to `out`, then the
// chart and CSV files asked for. Returns 0 when it ran (to the time limit or to the end of the
// tower), 1 when the options or the game data are wrong or an output file cannot be written (the
// reason is written to `out`; the files are opened before the run, so a bad path fails at once).
int RunSimulation(const SimOptions& options, std::ostream& out, const SceneBuilder& buildScene);

}  // namespace gs
