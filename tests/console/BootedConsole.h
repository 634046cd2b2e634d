/*
 * SetUp makes a temporary folder, copies the loopback settings into it and points ContentPaths
 * there before it starts the game. TearDown stops the game before it removes the folder. A derived
 * fixture's SetUp must call this one first.
 */
#pragma once
// A fixture that boots the game the console drives, in a fresh data folder, and shuts it down.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "console/Console.h"
#include "console/ConsoleStartup.h"
#include "core/CCommon.h"
#include "engine/util/ContentPaths.h"

namespace gs {

class BootedConsole : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "gs_console_XXXXXX").string();
        // mkdtemp replaces the X's in pattern itself, so dir_ is set only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        std::filesystem::copy_file(std::string(GS_SOURCE_DIR) + "/tests/loopback-settings.toml",
                                   dir_ / "settings.toml");
        ContentPaths::SetContentRoot(std::string(GS_SOURCE_DIR) + "/content");
        ContentPaths::SetDataDir(dir_.string());
        CCommon::ResetState();
        ASSERT_EQ(StartConsoleGame(ConsoleOptions{}), "");
    }
    void TearDown() override {
        StopConsoleGame();
        CCommon::ResetState();
        std::error_code ignored;
        // This overload reports through the error code, so a failed removal does not throw.
        std::filesystem::remove_all(dir_, ignored);
    }

    std::filesystem::path dir_;
};

}  // namespace gs
