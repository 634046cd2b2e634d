#pragma once
// Shared set-up of the progress tests: the settings, the small fixture tables, a fresh progress
// state with default progress, an empty preference store in a temporary folder and a fixed clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace gs::test {

// 2024-03-01 12:00:00 as tick time.
inline constexpr int64_t kFixedNowTicks = 638'448'912'000'000'000;

// Ticks `seconds` away from the fixed clock.
int64_t TicksFromNow(double seconds);

class CoreTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    const std::filesystem::path& TempDir() const { return dir_; }
    std::string PrefsFile() const { return (dir_ / "prefs.xml").string(); }

  private:
    std::filesystem::path dir_;
};

}  // namespace gs::test
