#pragma once
// Fixture for tests that run the headless simulator: a scratch data folder whose settings keep
// web and network time on loopback, a fresh progress state and every room's components.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/CCommon.h"
#include "engine/util/ContentPaths.h"
#include "registry/GameComponents.h"
#include "registry/GameScene.h"

namespace gs::test {

class SimulationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "gs_sim_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        ContentPaths::SetContentRoot(std::string(GS_SOURCE_DIR) + "/content");
        ContentPaths::SetDataDir(dir_.string());
        std::filesystem::copy_file(std::string(GS_SOURCE_DIR) + "/tests/loopback-settings.toml",
                                   dir_ / "settings.toml");
        CCommon::ResetState();
        RegisterGameComponents();
    }
    void TearDown() override {
        CCommon::ResetState();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    std::filesystem::path UserPrefs() const { return dir_ / "prefs.xml"; }

  private:
    std::filesystem::path dir_;
};

}  // namespace gs::test
