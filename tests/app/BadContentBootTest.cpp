// A start-up refused for bad content reports the problem and ends with status 1: the half-built
// game is taken down before exit, in the console and in the screenshot command alike.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One way to spoil the table. `name` goes into the scratch folder's name and becomes the test's
// suffix, so it has to be unique and keep to letters, digits and underscores, as GoogleTest
// demands.
struct ContentEdit {
    const char* name;
    const char* from;  // replaced once in line 3 of unit.csv ("" inserts `to` before the line)
    const char* to;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the struct's raw bytes.
void PrintTo(const ContentEdit& edit, std::ostream* os) { *os << edit.name; }

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns void because ASSERT_NE needs that. A failed assertion here is still a fatal failure of
// SetUp, so GoogleTest skips the test body.
void EditThirdLine(const fs::path& table, const ContentEdit& edit) {
    std::vector<std::string> lines;
    {
        // The inner block closes the reader before the same file is truncated for writing below.
        std::ifstream in(table);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    // A table of fewer than three lines makes `at` throw, which fails the test instead of leaving
    // the content unspoiled.
    std::string& line = lines.at(2);
    if (*edit.from == '\0') {
        line = edit.to + line;
    } else {
        const size_t at = line.find(edit.from);
        ASSERT_NE(at, std::string::npos) << line;
        line.replace(at, std::string(edit.from).size(), edit.to);
    }
    std::ofstream out(table, std::ios::trunc);
    for (const std::string& l : lines) out << l << '\n';
}

class BadContentBoot : public ::testing::TestWithParam<ContentEdit> {
  protected:
    // The process id and case name keep cases running side by side out of each other's folders.
    // The shipped content is copied first, so the edit touches only the copy.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("gs-badcontent-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
        fs::copy(fs::path(GS_SOURCE_DIR) / "content", dir_ / "content",
                 fs::copy_options::recursive);
        fs::copy_file(fs::path(GS_SOURCE_DIR) / "tests/loopback-settings.toml",
                      dir_ / "data" / "settings.toml");
        EditThirdLine(dir_ / "content/DataBase/unit.csv", GetParam());
        std::ofstream(dir_ / "in.txt") << "mode\n";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the game binary with `arguments`; the raw wait status.
    int Run(const std::string& arguments) {
        const std::string command =
            std::string("'") + GS_GAME_BINARY + "' " + arguments + " --data-dir '" +
            (dir_ / "data").string() + "' --content '" + (dir_ / "content").string() + "' < '" +
            (dir_ / "in.txt").string() + "' > '" + (dir_ / "out.txt").string() + "' 2>&1";
        return std::system(command.c_str());
    }

    fs::path dir_;
};

TEST_P(BadContentBoot, ConsoleAndShotReportTheTableAndExitWithStatusOne) {
    // Both commands share one folder; the shell empties out.txt at each run, so the text read
    // below belongs to the current command.
    const std::string commands[] = {"console", "shot --out '" + (dir_ / "x.png").string() + "'"};
    for (const std::string& command : commands) {
        const int status = Run(command);
        ASSERT_TRUE(WIFEXITED(status)) << command << ": ended by a signal";
        EXPECT_EQ(WEXITSTATUS(status), 1) << command;
        const std::string output = ReadAll(dir_ / "out.txt");
        EXPECT_NE(output.find("unit.csv"), std::string::npos) << command << ": " << output;
        // AddressSanitizer also exits with 1 by default, so the status alone could not tell a
        // refusal from a memory error during the teardown.
        EXPECT_EQ(output.find("ERROR: AddressSanitizer"), std::string::npos) << output;
    }
}

// The edits to the cells 6,5,110: a word for a number (six,5,110), one cell fewer (6,110), one
// more (6,5,5,110), and an empty line put before the row.
INSTANTIATE_TEST_SUITE_P(Edits, BadContentBoot,
                         ::testing::Values(ContentEdit{"BadCell", ",6,5,110,", ",six,5,110,"},
                                           ContentEdit{"MissingCell", ",6,5,110,", ",6,110,"},
                                           ContentEdit{"ExtraCell", ",6,5,110,", ",6,5,5,110,"},
                                           ContentEdit{"BlankLine", "", "\n"}),
                         [](const ::testing::TestParamInfo<ContentEdit>& edit) {
                             return std::string(edit.param.name);
                         });

}  // namespace
