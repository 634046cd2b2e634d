// The simulator with --hero auto: the selected hero is placed on the highest open floor and comes
// back whenever it may, on the simulated clock, so the same seed gives the same run.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "battle/BattleSimulator.h"
#include "battle/SimulationTest.h"
#include "engine/util/ContentPaths.h"
#include "registry/GameComponents.h"

namespace gs::test {
namespace {

class HeroSimulation : public SimulationTest {
  protected:
    static std::string Run(bool hero) {
        SimOptions options;
        options.minutes = 3;
        options.seed = 11;
        options.heroAuto = hero;
        std::ostringstream out;
        EXPECT_EQ(RunSimulation(options, out, BuildGameScene), 0) << out.str();
        return out.str();
    }
    static std::string Digest(const std::string& report) {
        const size_t at = report.find("digest ");
        return at == std::string::npos ? "" : report.substr(at + 7, 16);
    }
};

TEST_F(HeroSimulation, KeepsTheHeroInPlayAndRepeatsItselfFromTheSameSeed) {
    const std::string report = Run(true);
    ASSERT_NE(report.find("hero: placed "), std::string::npos) << report;
    EXPECT_EQ(report.find("hero: placed 0 times"), std::string::npos) << report;
    EXPECT_EQ(Digest(Run(true)), Digest(report));
    EXPECT_NE(Digest(Run(false)), Digest(report));
    EXPECT_EQ(Run(false).find("hero: "), std::string::npos);
}

}  // namespace
}  // namespace gs::test
