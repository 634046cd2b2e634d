// Content the game cannot run: `check-data` refuses it with a problem naming file, row and column,
// and the game refuses to start on the same content with the same problem.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// `text` with its line `line` (0-based) replaced; a negative line keeps only the first line.
std::string WithLine(const std::string& text, int line, const std::string& replacement) {
    if (line < 0) return text.substr(0, text.find('\n') + 1);
    std::istringstream in(text);
    std::string out;
    int at = 0;
    for (std::string current; std::getline(in, current); ++at) {
        out += (at == line ? replacement : current) + "\n";
    }
    return out;
}

struct BadContent {
    const char* name;
    const char* file;  // under the content folder
    int line;          // 0-based; -1: keep the header line only
    const char* replacement;
    const char* problem;  // what the first problem line starts with
};

// Every test gets its own copy of the shipped content and an empty data folder.
class BadContentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ =
            fs::temp_directory_path() /
            ("gs-badcontent-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
        fs::copy(fs::path(GS_SOURCE_DIR) / "content", dir_ / "content",
                 fs::copy_options::recursive);
        // Web time and network time point at a closed loopback port: tests never leave the machine.
        fs::copy_file(fs::path(GS_SOURCE_DIR) / "tests/loopback-settings.toml",
                      dir_ / "data" / "settings.toml");
    }
    void TearDown() override { fs::remove_all(dir_); }

    void Change(const BadContent& c) const {
        const fs::path file = dir_ / "content" / c.file;
        const std::string text = WithLine(ReadAll(file), c.line, c.replacement);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

    // Runs the game binary with `arguments` (and the console script), returns its exit status and
    // puts what it printed (both streams) in `output`.
    int Run(const std::string& arguments, const std::string& script = "") {
        std::ofstream(dir_ / "in.txt") << script;
        const std::string command =
            std::string("'") + GS_GAME_BINARY + "' " + arguments + " --content '" +
            (dir_ / "content").string() + "' --data-dir '" + (dir_ / "data").string() + "' < '" +
            (dir_ / "in.txt").string() + "' > '" + (dir_ / "out.txt").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        output = ReadAll(dir_ / "out.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path dir_;
    std::string output;
};

TEST_F(BadContentTest, CheckDataAndTheGameBothRefuseContentTheGameCannotRun) {
    const BadContent cases[] = {
        {"header-only tower table", "DataBase/tower.csv", -1, "",
         "DataBase/tower.csv, line 2, column 0: the table holds no tower"},
        {"tower of 0 floors", "DataBase/tower.csv", 2,
         "1,towername2,towerfullname2,0,25,1,0,tower1,tower1_boss,ground1,sky1,cloud1,monster1,"
         "boss_2,trap1,0,0,50,150000,0,0,0,40000,10",
         "DataBase/tower.csv, record 2 (line 3), column 3 (maxFloor): 0 floors"},
        {"tower of 2147483647 floors", "DataBase/tower.csv", 2,
         "1,towername2,towerfullname2,2147483647,25,1,0,tower1,tower1_boss,ground1,sky1,cloud1,"
         "monster1,boss_2,trap1,0,0,50,150000,0,0,0,40000,10",
         "DataBase/tower.csv, record 2 (line 3), column 3 (maxFloor): 2147483647 floors"},
        {"template that does not exist", "DataBase/hero.csv", 1,
         "1,knight,hero,heroname0,0,herodesc0,hero_nobody,40,8,300,1.2,0,1,2,3,4,5,0",
         "DataBase/hero.csv, record 1 (line 2), column 6 (prefabFilename): template "
         "\"Prefabs/Player/hero_nobody\" cannot be loaded"},
        {"NaN speed", "DataBase/hero.csv", 1,
         "1,knight,hero,heroname0,0,herodesc0,hero_knight,40,8,300,nan,0,1,2,3,4,5,0",
         "DataBase/hero.csv, record 1 (line 2), column 10 (moveSpeed): \"nan\" is not a finite"},
        {"unknown unit type", "Prefabs/Player/soldier_swordsman.json", 8,
         R"(    { "type": "CUnitPlayer", "fields": { "type": 9 } })",
         "Prefabs/Player/soldier_swordsman.json"},
        {"negative price", "DataBase/unit.csv", 1,
         "0,Swordsman,melee,unitname0,0,unitdesc0,soldier_swordsman,10,2,60,1,10,-135,75",
         "DataBase/unit.csv, record 1 (line 2), column 12 (priceStart): price -135 is negative"},
        {"gap in the monster floors", "DataBase/monster0.csv", 1, "1,N_slime_green,1,5",
         "DataBase/tower.csv, record 1 (line 2), column 12 (dataFileName): no monster kind in "
         "DataBase/monster0.csv appears on floor 6"},
    };
    for (const BadContent& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Change(c);
        EXPECT_EQ(Run("check-data"), 1);
        EXPECT_NE(output.find("check-data: " + std::string(c.problem)), std::string::npos)
            << output;
        EXPECT_EQ(Run("console", "mode\n"), 1);
        EXPECT_EQ(output.rfind("ERR ", 0), 0u) << output;
        EXPECT_NE(output.find(c.problem), std::string::npos) << output;
        EXPECT_EQ(output.find("\nOK"), std::string::npos) << output;
    }
}

// The data check reads the data folder: its settings override the content's, and a save that
// counts more soldier types than the table has is a problem.
TEST_F(BadContentTest, CheckDataReadsTheDataFolder) {
    ASSERT_EQ(Run("console", "call Save\n"), 0) << output;
    ASSERT_EQ(Run("check-data"), 0) << output;

    const std::string unit = ReadAll(dir_ / "content/DataBase/unit.csv");
    const size_t lastLine = unit.rfind('\n', unit.size() - 2);
    std::ofstream(dir_ / "content/DataBase/unit.csv", std::ios::trunc)
        << unit.substr(0, lastLine + 1);
    EXPECT_EQ(Run("check-data"), 1);
    EXPECT_NE(output.find("check-data: DataBase/unit.csv, record 15 (line 16), column 0: the saved "
                          "progress counts 15 soldier types, the table has 14"),
              std::string::npos)
        << output;

    fs::remove(dir_ / "data/prefs.xml");
    std::ofstream(dir_ / "data/settings.toml", std::ios::app)
        << "\"data.max_tower_floors\" = 100\n";
    EXPECT_EQ(Run("check-data"), 1);
    EXPECT_NE(output.find("column 3 (maxFloor): 150 floors; a tower has 1 to 100"),
              std::string::npos)
        << output;
}

}  // namespace
