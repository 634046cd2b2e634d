// `gildedspires save …` on a data folder, as a player moving a game between machines would use
// it: export, import after other play, list and restore the backups; a corrupt file or an
// unknown backup changes nothing and says why.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/ConsoleRunner.h"

namespace gs::test {
namespace {

using ::testing::HasSubstr;

class SaveCommand : public ::testing::Test {
  protected:
    struct Result {
        int status;
        std::string out;
        std::string err;
    };
    Result Save(const std::string& words) {
        const std::string base = runner_.DataDir().parent_path().string();
        const std::string command = std::string("'") + GS_GAME_BINARY + "' save " + words +
                                    " --data-dir '" + runner_.DataDir().string() + "' > '" + base +
                                    "/save.out' 2> '" + base + "/save.err'";
        const int status = std::system(command.c_str());
        return {WEXITSTATUS(status), Read(base + "/save.out"), Read(base + "/save.err")};
    }
    static std::string Read(const std::string& file) {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string Gold() { return runner_.Run("get curGold\nquit\n").at(0); }
    void SetGold(const std::string& gold) { runner_.Run("set curGold " + gold + "\ncall Save\n"); }
    std::string File(const std::string& name) const {
        return (runner_.DataDir().parent_path() / name).string();
    }

    // A folder of its own per test: ctest runs them side by side.
    ConsoleRunner runner_{std::string("save-") +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(SaveCommand, ExportImportAndRestoreAGame) {
    SetGold("123456789");
    ASSERT_EQ(Save("export '" + File("game.txt") + "'").status, 0);
    SetGold("5");

    const Result imported = Save("import '" + File("game.txt") + "'");
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(Gold(), "OK 123456789");

    // The store the import replaced was backed up first (the copy made at the last quit already
    // held it), and comes back by name.
    const Result listed = Save("backups");
    ASSERT_EQ(listed.status, 0) << listed.err;
    std::istringstream lines(listed.out);
    std::string name;
    for (std::string line; std::getline(lines, line);) {
        if (name.empty() && line.find("gold 5 ") != std::string::npos)
            name = line.substr(0, line.find(' '));
    }
    ASSERT_FALSE(name.empty()) << listed.out;
    const Result restored = Save("restore " + name);
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(Gold(), "OK 5");
}

TEST_F(SaveCommand, ACorruptFileOrAnUnknownBackupChangesNothing) {
    SetGold("42");
    ASSERT_EQ(Save("export '" + File("game.txt") + "'").status, 0);
    const std::string text = Read(File("game.txt"));
    std::ofstream(File("bad.txt")) << text.substr(0, text.size() * 3 / 5);  // cut off in a mail

    const Result bad = Save("import '" + File("bad.txt") + "'");
    EXPECT_EQ(bad.status, 1);
    EXPECT_THAT(bad.err, HasSubstr("nothing was changed"));
    const Result missing = Save("restore prefs-20000101T000000Z-01-quit.xml");
    EXPECT_EQ(missing.status, 1);
    EXPECT_THAT(missing.err, HasSubstr("nothing was changed"));
    EXPECT_EQ(Save("import").status, 1);
    EXPECT_EQ(Gold(), "OK 42");
}

}  // namespace
}  // namespace gs::test
