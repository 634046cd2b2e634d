/*
 * Keeps each store test's files apart from those of other tests and processes, and offers helpers
 * that read and write raw files behind the store's back. Suites alias the class or derive from it;
 * an overriding SetUp must call this one first, since it sets both paths and binds the store.
 */
#pragma once
// A fresh folder per test (removed afterwards) with the store bound, empty, to prefs.xml in it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Log.h"

namespace gs {

class PrefsTestFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  ("gs-prefs-" + std::to_string(::getpid()) + "-" + test->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        file_ = folder_ / "prefs.xml";
        // No file exists yet, so this also empties the store of what the previous test left.
        PlayerPrefs::Open(file_.string());
        // Drops earlier log lines so a test sees only its own.
        Log::Take();
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Reads bytes unchanged; a file that cannot be opened gives an empty string, not an error.
    static std::string ReadText(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Temporary files of prefs.xml left in the folder.
    std::vector<std::string> TemporaryFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("prefs.xml.tmp")) names.push_back(name);
        }
        return names;
    }
    static void WriteText(const std::filesystem::path& path, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete on
        // return. Existing contents are replaced.
        std::ofstream(path, std::ios::binary) << text;
    }

    std::filesystem::path folder_;
    std::filesystem::path file_;
};

}  // namespace gs
