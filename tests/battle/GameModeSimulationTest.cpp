// Replays and the headless simulator: the same seed gives the same battle; the simulator reports,
// stops at the end of the tower and writes the player's progress only when asked to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "battle/BattleSceneTest.h"
#include "battle/BattleSimulator.h"
#include "battle/SimulationTest.h"
#include "battle/CUnitMonster.h"
#include "engine/scene/GameObject.h"

namespace gs::test {
namespace {

class GameModeSimulationTest : public BattleSceneTest {
protected:
    // A fresh scene entered into tower 0 on easy, stepped `frames` frames from `seed`.
    uint64_t Replay(uint64_t seed, int frames) {
        TearDown();
        SetUp();
        Random::Game().Seed(seed);
        Random::Looks().Seed(seed);
        EnterBattle(0, enumDifficulty::easy);
        Step(frames);
        return BattleStateDigest(GetWorld());
    }
};

TEST_F(GameModeSimulationTest, TheSameSeedGivesTheSameBattle) {
    const int frames = 90 * 30;  // long enough for fights, deaths, tombs, coins and climbs
    const uint64_t first = Replay(7, frames);
    EXPECT_GT(CGameMode::instance->KillCount(), 0);
    EXPECT_EQ(Replay(7, frames), first);
    EXPECT_NE(Replay(8, frames), first);
}

class SimulatorTest : public SimulationTest {
protected:
    static std::string Text(const std::filesystem::path& file) {
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        return text.str();
    }
};

TEST_F(SimulatorTest, ReportsEveryMinuteAndLeavesThePlayersProgressAlone) {
    { std::ofstream(UserPrefs()) << R"(<?xml version="1.0" encoding="utf-8"?><map><int name="keep" value="1" /></map>)"; }
    const std::string before = Text(UserPrefs());
    std::ostringstream out;
    ASSERT_EQ(RunSimulation({0, 0, 2.5, 3, false, false}, out, BuildGameScene), 0) << out.str();
    const std::string report = out.str();
    EXPECT_NE(report.find("  1:00 game "), std::string::npos) << report;
    EXPECT_NE(report.find("  2:00 game "), std::string::npos) << report;
    EXPECT_NE(report.find("  2:30 game "), std::string::npos) << report;
    EXPECT_NE(report.find("end: time up digest "), std::string::npos) << report;
    EXPECT_NE(report.find("speed-up x"), std::string::npos);
    EXPECT_EQ(Text(UserPrefs()), before);
}

// Runs in one process leave nothing behind for the next: the same options give the same report
// after other runs (another seed and tower, the hero and the buyer at work) as they gave first.
TEST_F(SimulatorTest, ARunAfterOtherRunsInTheSameProcessStartsFromTheSameState) {
    const auto report = [](const SimOptions& options) {
        std::ostringstream out;
        EXPECT_EQ(RunSimulation(options, out, BuildGameScene), 0) << out.str();
        std::string text;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) text += line.substr(0, line.find(" speed-up")) + "\n";
        return text;
    };
    const SimOptions plain{.minutes = 2, .seed = 5, .heroAuto = true, .autoBuy = true};
    const std::string first = report(plain);
    report({.tower = 1, .difficulty = 1, .minutes = 1, .seed = 9, .heroAuto = true, .autoBuy = true});
    report({.minutes = 1, .seed = 6});
    EXPECT_EQ(report(plain), first);
}

TEST_F(SimulatorTest, SavesWhenAskedAndRefusesBadOptions) {
    std::ostringstream out;
    ASSERT_EQ(RunSimulation({0, 0, 0.5, 3, true, false}, out, BuildGameScene), 0) << out.str();
    EXPECT_NE(Text(UserPrefs()).find("save04"), std::string::npos);

    std::ostringstream bad;
    EXPECT_EQ(RunSimulation({0, 3, 1, 3, false, false}, bad, BuildGameScene), 1);
    EXPECT_NE(bad.str().find("difficulty 3"), std::string::npos);
    std::ostringstream noTower;
    EXPECT_EQ(RunSimulation({99, 0, 1, 3, false, false}, noTower, BuildGameScene), 1);
    EXPECT_NE(noTower.str().find("tower 99"), std::string::npos) << noTower.str();
}

}  // namespace
}  // namespace gs::test
