/*
 * Builds shell commands around the game binary, passing scripts in through in.txt and reading
 * answers back from out.txt. The constructor clears the scratch folder and puts the settings in
 * place, Run and RunCommand then work on the data folder inside it, and the destructor removes it
 * all. Only Run updates exitCode_.
 */
#include "app/ConsoleRunner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace gs::test {

namespace fs = std::filesystem;

ConsoleRunner::ConsoleRunner(const std::string& name)
    : dir_(fs::temp_directory_path() /
           ("gs-console-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + name)) {
    fs::remove_all(dir_);
    fs::create_directories(DataDir());
    fs::copy_file(fs::path(GS_SOURCE_DIR) / "tests/loopback-settings.toml",
                  DataDir() / "settings.toml");
}

ConsoleRunner::~ConsoleRunner() {
    // With an error code a failed removal is ignored; an exception leaving a destructor would end
    // the test process.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
}

std::vector<std::string> ConsoleRunner::Run(const std::string& script) {
    { std::ofstream(dir_ / "in.txt") << script; }
    const std::string command = std::string("'") + GS_GAME_BINARY + "' console --data-dir '" +
                                DataDir().string() + "' < '" + (dir_ / "in.txt").string() +
                                "' > '" + (dir_ / "out.txt").string() + "' 2>/dev/null";
    exitCode_ = std::system(command.c_str());
    std::ifstream out(dir_ / "out.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    return lines;
}

int ConsoleRunner::RunCommand(const std::string& arguments) {
    const std::string command = std::string("'") + GS_GAME_BINARY + "' " + arguments +
                                " --data-dir '" + DataDir().string() + "' > /dev/null 2>&1";
    return std::system(command.c_str());
}

}  // namespace gs::test
