// Stored replays: every scenario under tests/scenarios is played through the built game's console
// and must give its recorded answers. A change that alters the battle re-records them on purpose:
// scripts/record-scenarios (GS_RECORD_SCENARIOS=1) writes the new answers into the files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ConsoleRunner.h"
#include "app/Scenario.h"

namespace gs::test {
namespace {

namespace fs = std::filesystem;

fs::path ScenarioFolder() { return fs::path(GS_SOURCE_DIR) / "tests/scenarios"; }

std::vector<std::string> ScenarioNames() {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(ScenarioFolder())) {
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

Scenario ReadScenario(const std::string& name) {
    return Scenario::Read(ScenarioFolder() / (name + ".txt"));
}

bool Recording() {
    const char* flag = std::getenv("GS_RECORD_SCENARIOS");
    return flag != nullptr && std::string(flag) == "1";
}

class StoredReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(StoredReplay, GivesItsRecordedAnswers) {
    const Scenario scenario = ReadScenario(GetParam());
    ConsoleRunner runner("scenario-" + GetParam());
    const auto answers = Play(scenario, runner);
    for (size_t s = 0; s < scenario.sessions.size(); ++s) {
        for (size_t i = 0; i < scenario.sessions[s].size(); ++i) {
            const ScenarioStep& step = scenario.sessions[s][i];
            const std::string& answer = answers[s][i];
            const std::string where = scenario.file.filename().string() + ":" +
                                      std::to_string(step.line) + " " + step.command;
            EXPECT_EQ(answer.rfind("OK", 0), 0u) << where << " answered '" << answer << "'";
            if (step.expected && !Recording()) {
                EXPECT_EQ(answer, *step.expected) << where;
            }
        }
    }
    if (Recording()) std::ofstream(scenario.file) << Rerecorded(scenario, answers);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, StoredReplay, ::testing::ValuesIn(ScenarioNames()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             std::string name = param.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// Pairs of scenarios that must end on the same recorded digest: each replay is held to its
// recording above, so equal recordings mean equal games.
TEST(StoredReplayPairs, EndOnTheSameDigest) {
    if (Recording()) GTEST_SKIP() << "recording";
    const std::pair<const char*, const char*> pairs[] = {
        {"battle-reloaded", "battle-uninterrupted"},  // save, quit, load and go on = no restart
        {"tower0-easy-looks99", "tower0-easy"},       // the looks seed never changes the game
    };
    for (const auto& [first, second] : pairs) {
        EXPECT_EQ(ReadScenario(first).LastExpected(), ReadScenario(second).LastExpected())
            << first << " and " << second;
    }
}

}  // namespace
}  // namespace gs::test
