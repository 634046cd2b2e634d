// Replays and the headless simulator: the same seed gives the same battle; the simulator reports,
// stops at the end of the tower and writes the player's progress only when asked to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleDigest.h"
#include "battle/BattleSceneTest.h"
#include "battle/BattleSimulator.h"
#include "battle/CUnitMonster.h"
#include "battle/SimulationTest.h"
#include "engine/scene/GameObject.h"

namespace gs::test {
namespace {

class GameModeSimulationTest : public BattleSceneTest {
  protected:
    // A fresh scene entered into tower 0 on easy, stepped `frames` frames from the game stream's
    // `seed` (and the looks stream's `looksSeed`, the same unless given).
    uint64_t Replay(uint64_t seed, int frames, std::optional<uint64_t> looksSeed = {}) {
        TearDown();
        SetUp();
        Random::Game().Seed(seed);
        Random::Looks().Seed(looksSeed.value_or(seed));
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

TEST_F(GameModeSimulationTest, TheLooksSeedNeverChangesTheBattle) {
    const int frames = 120 * 30;
    const uint64_t reference = Replay(7, frames, 7);
    const int kills = CGameMode::instance->KillCount();
    for (const uint64_t looksSeed : {99u, 12345u}) {
        EXPECT_EQ(Replay(7, frames, looksSeed), reference) << "looks seed " << looksSeed;
        EXPECT_EQ(CGameMode::instance->KillCount(), kills) << "looks seed " << looksSeed;
    }
}

class SimulatorTest : public SimulationTest {
  protected:
    static std::string Text(const std::filesystem::path& file) {
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        return text.str();
    }
    // The last line of a ten-minute run of tower 0 on easy from game seed 7, on a fresh progress.
    static std::string LastLine(uint64_t looksSeed) {
        CCommon::ResetState();
        SimOptions options;
        options.seed = 7;
        options.looksSeed = looksSeed;
        std::ostringstream out;
        EXPECT_EQ(RunSimulation(options, out, BuildGameScene), 0) << out.str();
        std::string report = out.str();
        if (!report.empty() && report.back() == '\n') report.pop_back();
        return report.substr(report.rfind('\n') + 1);
    }
};

TEST_F(SimulatorTest, EndsOnTheDigestWhichTheLooksSeedLeavesAlone) {
    const std::string last = LastLine(7);
    ASSERT_EQ(last.rfind("digest ", 0), 0u) << last;
    EXPECT_EQ(last.size(), std::string("digest ").size() + 16) << last;
    EXPECT_EQ(LastLine(99), last);
}

TEST_F(SimulatorTest, ReportsEveryMinuteAndLeavesThePlayersProgressAlone) {
    {
        std::ofstream(UserPrefs())
            << R"(<?xml version="1.0" encoding="utf-8"?><map><int name="keep" value="1" /></map>)";
    }
    const std::string before = Text(UserPrefs());
    std::ostringstream out;
    ASSERT_EQ(RunSimulation({0, 0, 2.5, 3, false, false}, out, BuildGameScene), 0) << out.str();
    const std::string report = out.str();
    EXPECT_NE(report.find("  1:00 game "), std::string::npos) << report;
    EXPECT_NE(report.find("  2:00 game "), std::string::npos) << report;
    EXPECT_NE(report.find("  2:30 game "), std::string::npos) << report;
    EXPECT_NE(report.find("end: time up\n"), std::string::npos) << report;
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
        for (std::string line; std::getline(lines, line);)
            text += line.substr(0, line.find(" speed-up")) + "\n";
        return text;
    };
    const SimOptions plain{.minutes = 2, .seed = 5, .heroAuto = true, .autoBuy = true};
    const std::string first = report(plain);
    report(
        {.tower = 1, .difficulty = 1, .minutes = 1, .seed = 9, .heroAuto = true, .autoBuy = true});
    report({.minutes = 1, .seed = 6});
    EXPECT_EQ(report(plain), first);
}

// The campaign collects the first tower's result screen as a player would and goes on with the
// next tower, which the collected unlock opened; the chart and the CSV hold both battles with the
// clear marked.
TEST_F(SimulatorTest, CampaignCollectsTheResultAndEntersTheNextTower) {
    const std::filesystem::path plot = UserPrefs().parent_path() / "progress.svg";
    const std::filesystem::path csv = UserPrefs().parent_path() / "progress.csv";
    std::ostringstream out;
    const SimOptions campaign{.minutes = 31,
                              .seed = 1,
                              .heroAuto = true,
                              .autoBuy = true,
                              .campaign = true,
                              .plotFile = plot.string(),
                              .csvFile = csv.string()};
    ASSERT_EQ(RunSimulation(campaign, out, BuildGameScene), 0) << out.str();
    const std::string report = out.str();
    const size_t clear = report.find("clear: tower 0 difficulty 0 after ");
    ASSERT_NE(clear, std::string::npos) << report;
    EXPECT_NE(report.find("tower 1 difficulty 0 seed 1", clear), std::string::npos) << report;
    EXPECT_EQ(report.find("did not lead back"), std::string::npos) << report;

    // minutes,tower,floor,…,cleared,…: tower 0 cleared on its boss floor, then tower 1.
    std::istringstream series(Text(csv));
    std::string line;
    std::getline(series, line);
    EXPECT_EQ(line.rfind("minutes,tower,floor,gold,mean_level,cleared,level0,", 0), 0u) << line;
    std::vector<std::string> clears, towerOne;
    while (std::getline(series, line)) {
        std::vector<std::string> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
        ASSERT_GT(cells.size(), 6u) << line;
        if (cells[5] == "1") clears.push_back(cells[1] + "," + cells[2]);
        if (cells[1] == "1") towerOne.push_back(line);
    }
    EXPECT_EQ(clears, std::vector<std::string>{"0,50"});
    EXPECT_FALSE(towerOne.empty());
    const std::string chart = Text(plot);
    EXPECT_NE(chart.find("tower 0 clear 29:48"), std::string::npos) << chart;
    EXPECT_NE(chart.find("</svg>"), std::string::npos);
}

// An output file that cannot be written is named at once, before any battle runs.
TEST_F(SimulatorTest, AnUnwritableChartOrCsvFailsBeforeTheRun) {
    for (const bool chart : {true, false}) {
        SimOptions options{.minutes = 1};
        (chart ? options.plotFile : options.csvFile) = "/nonexistent-folder/progress.out";
        std::ostringstream out;
        EXPECT_EQ(RunSimulation(options, out, BuildGameScene), 1);
        EXPECT_EQ(out.str(),
                  "simulation: cannot write /nonexistent-folder/progress.out: No such file or "
                  "directory\n");
    }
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
    std::ostringstream pastTheLast;
    EXPECT_EQ(RunSimulation({.campaign = true, .lastTower = 6}, pastTheLast, BuildGameScene), 1);
    EXPECT_NE(pastTheLast.str().find("last campaign tower 6"), std::string::npos)
        << pastTheLast.str();
}

}  // namespace
}  // namespace gs::test
