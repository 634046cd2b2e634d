// Drives the built game binary's console with scripts and compares its answers line by line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/ConsoleRunner.h"

namespace {

namespace fs = std::filesystem;

// Each test owns one runner, and each call of Run is a new game process on the same data folder,
// so a second call sees what the first one stored.
class ConsoleScript : public ::testing::Test {
  protected:
    std::vector<std::string> Run(const std::string& script) {
        std::vector<std::string> lines = runner_.Run(script);
        exitCode_ = runner_.ExitCode();
        return lines;
    }

    // GoogleTest has set the current test before it constructs the fixture, so the test's name is
    // available here to name the folder.
    gs::test::ConsoleRunner runner_{
        ::testing::UnitTest::GetInstance()->current_test_info()->name()};
    int exitCode_ = -1;
};

// Decimal results keep their scale, as in 1.50 * 2 = 3.00, and rounding sends a half to the even
// neighbour, 2.5 to 2. The long operand is 2^96 - 1, the largest decimal value, so adding 1
// overflows.
TEST_F(ConsoleScript, DecimalAndFormatCommandsAnswerAsTheRuntime) {
    auto lines =
        Run("dec mul 1.50 2\n"
            "dec sub 5 5.00\n"
            "dec div 10 4\n"
            "dec div 1 3\n"
            "dec mod 5.00 3\n"
            "dec round 2.5\n"
            "dec div 1 0\n"
            "dec add 79228162514264337593543950335 1\n"
            "dec add 1.5x 1\n"
            "fmt N2 0.015\n"
            "fmt #,##0 1234567.5\n"
            "fmt F1 -0.04\n"
            "fmt float 0.00001\n");
    std::vector<std::string> expected = {
        "OK 3.00",
        "OK 0.00",
        "OK 2.5",
        "OK 0.3333333333333333333333333333",
        "OK 2.00",
        "OK 2",
        "ERR division by zero",
        "ERR overflow",
    };
    // One answer for each of the 13 commands. The list above covers the first eight; the malformed
    // number is checked by its ERR prefix only, leaving the wording free.
    ASSERT_EQ(lines.size(), 13u);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;
    EXPECT_EQ(lines[8].rfind("ERR ", 0), 0u) << lines[8];
    // Formatting rounds a half away from zero, unlike `dec round`: 0.015 gives 0.02 and 1234567.5
    // gives 1,234,568. A negative value that rounds to zero loses its sign, so -0.04 gives 0.0.
    EXPECT_EQ(lines[9], "OK 0.02");
    EXPECT_EQ(lines[10], "OK 1,234,568");
    EXPECT_EQ(lines[11], "OK 0.0");
    EXPECT_EQ(lines[12], "OK 1E-05");
    // Commands answered with ERR do not change the exit status of the run.
    EXPECT_EQ(exitCode_, 0);
}

TEST_F(ConsoleScript, PrefsPersistAcrossRunsAndCommentsPrintNothing) {
    auto first =
        Run("# a comment\n"
            "\n"
            "pref set greeting string hello <world> & \"friends\"\n"
            "pref set count int 42\n"
            "pref set ratio float 0.5\n"
            "pref get missing\n"
            "pref set bad int 4.5\n"
            "quit\n"
            "pref get count\n");
    // Nine script lines give six answers: the comment and the blank line print nothing, and the
    // `pref get` after `quit` is never run.
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(first[0], "OK");
    EXPECT_EQ(first[3], "OK null");
    EXPECT_EQ(first[4].rfind("ERR ", 0), 0u);
    EXPECT_EQ(first[5], "OK");

    auto second =
        Run("pref get greeting\npref get count\npref get ratio\npref del count\npref keys\n");
    ASSERT_EQ(second.size(), 5u);
    EXPECT_EQ(second[0], "OK hello <world> & \"friends\"");
    EXPECT_EQ(second[1], "OK 42");
    EXPECT_EQ(second[2], "OK 0.5");
    // The game's own start-up keys (language and the like) are listed too.
    EXPECT_NE(second[4].find("\"greeting\""), std::string::npos) << second[4];
    // The quotes are part of the search, so a longer key that merely contains the word does not
    // match.
    EXPECT_NE(second[4].find("\"ratio\""), std::string::npos) << second[4];
    EXPECT_EQ(second[4].find("\"count\""), std::string::npos) << second[4];
}

TEST_F(ConsoleScript, PrefImportKeepsTheReplacedStoreBesideItsFile) {
    {
        // The file sits beside the data folder, not in it, and the block closes it before the
        // console reads it.
        std::ofstream(runner_.DataDir().parent_path() / "other.xml")
            << "<map><int name=\"coins\" value=\"3\" /></map>";
    }
    const std::string import =
        "pref import " + (runner_.DataDir().parent_path() / "other.xml").string() + "\n";
    // An import replaces the whole store instead of merging into it, so greeting reads null
    // afterwards and survives only in the copy checked below.
    auto lines = Run("pref set greeting string hello\n" + import + "pref get greeting\n" + import);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "OK");
    EXPECT_EQ(lines[2], "OK null");
    std::ifstream kept(runner_.DataDir() / "prefs.xml.before-import");
    std::stringstream text;
    text << kept.rdbuf();
    EXPECT_NE(text.str().find("greeting"), std::string::npos) << text.str();
    // A second import keeps its own copy rather than overwriting the first.
    EXPECT_TRUE(fs::exists(runner_.DataDir() / "prefs.xml.before-import.1"));
}

TEST_F(ConsoleScript, AesRoundTripsAndRejectsGarbage) {
    // The text to encrypt runs to the end of the line, so its spaces and comma must come back
    // unchanged.
    auto lines = Run("aes encrypt key123 iv456 secret text, with spaces\n");
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].rfind("OK ", 0), 0u);
    // Drops the leading "OK " so that only the cipher text goes into the next script.
    std::string cipher = lines[0].substr(3);
    // The asterisk is outside the base64 alphabet, so the second text has to be refused before or
    // during decoding.
    auto back =
        Run("aes decrypt key123 iv456 " + cipher + "\naes decrypt key123 iv456 not*base64\n");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], "OK secret text, with spaces");
    EXPECT_EQ(back[1].rfind("ERR ", 0), 0u);
}

TEST_F(ConsoleScript, UnknownAndRefusedCommandsAnswerErrAndTheConsoleGoesOn) {
    auto lines = Run("frobnicate\nshot x.png\nseed 7\nlog\n");
    // Four answers show that the two refusals did not stop the console: seed and log still run
    // after them.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind("ERR ", 0), 0u);
    EXPECT_EQ(lines[1].rfind("ERR ", 0), 0u) << lines[1];  // shots need --offscreen
    EXPECT_EQ(lines[2], "OK");
    EXPECT_EQ(lines[3].rfind("OK [", 0), 0u);
}

// A stored or looked-up text holding a line break, a tab or a backslash still answers one line,
// so it can neither split a reply nor fake an `OK` line of its own.
TEST_F(ConsoleScript, RepliesAreOneLineWhateverTheirTextHolds) {
    {
        // The character references put a real line feed and carriage return into the stored value;
        // printed raw, the line feed would make "OK fake" a line of its own.
        std::ofstream(runner_.DataDir() / "note.xml")
            << "<map><string name=\"note\">x&#10;OK fake&#13;</string></map>";
    }
    auto lines = Run("pref import " + (runner_.DataDir() / "note.xml").string() + "\n" +
                     "pref get note\n"
                     "pref set path string a\tb\\c\x01\n"
                     "pref get path\n"
                     "call GetText uipopgomap\n"
                     "get no\tsuch\n");
    // Six commands, six lines: a reply split by its text would raise the count and shift the
    // answers after it.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "OK x\\nOK fake\\r");
    // The value was set with a real tab, one backslash and the byte 1. The reply doubles the
    // backslash, so an escape can be told from the same characters in the text.
    EXPECT_EQ(lines[3], "OK a\\tb\\\\c\\x01");
    EXPECT_NE(lines[4].find("\\n"), std::string::npos) << lines[4];
    EXPECT_EQ(lines[5].rfind("ERR ", 0), 0u) << lines[5];
}

// Numbers past the console's bounds, unknown modes and words a command does not take each answer
// ERR at once and change nothing; the limits themselves are accepted.
TEST_F(ConsoleScript, OutOfBoundNumbersUnknownModesAndExtraWordsAnswerErr) {
    {
        // Appending keeps the loopback settings already in the file. The lowered limits let the
        // test reach both bounds quickly.
        std::ofstream(runner_.DataDir() / "settings.toml", std::ios::app)
            << "\"console.max_step_frames\" = 60\n\"console.max_import_bytes\" = 1024\n";
        const std::string store = "<map></map>";
        // The 11 characters of the store plus 1013 spaces make exactly 1024 bytes, the limit;
        // over.xml is one byte longer. Spaces after the root element leave the XML well formed, so
        // size is the only difference.
        std::ofstream(runner_.DataDir() / "fits.xml")
            << store << std::string(1024 - store.size(), ' ');
        std::ofstream(runner_.DataDir() / "over.xml")
            << store << std::string(1025 - store.size(), ' ');
    }
    // `tick 61` is one past the limit, 2147483647 is the largest 32-bit int and 99999999999 does
    // not fit one. /dev/zero never ends, so the import has to stop at its byte limit. The last
    // lines are commands given a word too many.
    const std::string refused[] = {
        "wait 1e8",
        "wait 7e7",
        "wait 2.04",
        "tick 61",
        "tick 2147483647",
        "tick 99999999999",
        "pref import /dev/zero",
        "pref import " + (runner_.DataDir() / "over.xml").string(),
        "call CModeControl.Set Bogus",
        "mode now",
        "log all",
        "pref keys extra",
        "pref export extra",
        "call CModeControl.GetCurrentMode extra",
        "call CModeControl.Reload extra",
        "call CGameMode.FloorCount 3",
    };
    std::string script;
    for (const std::string& line : refused) script += line + "\n";
    // The accepted commands come last, so they also show that the console still works after all
    // the refusals. `tick 60` and fits.xml sit exactly on their limits.
    script +=
        "tick 60\nwait 2\npref import " + (runner_.DataDir() / "fits.xml").string() + "\nmode\n";
    auto lines = Run(script);
    ASSERT_EQ(lines.size(), std::size(refused) + 4);
    for (size_t i = 0; i < std::size(refused); ++i) {
        EXPECT_EQ(lines[i].rfind("ERR ", 0), 0u) << refused[i] << " -> " << lines[i];
    }
    const size_t accepted = std::size(refused);
    EXPECT_EQ(lines[accepted], "OK");
    EXPECT_EQ(lines[accepted + 1], "OK");
    EXPECT_EQ(lines[accepted + 2], "OK");
    // Still the mode of a fresh start, so the refused `Set Bogus` changed nothing.
    EXPECT_EQ(lines[accepted + 3], "OK TitleMode");
}

TEST_F(ConsoleScript, ProgressIsSavedBothWaysAndRestoredAfterARestart) {
    auto first =
        Run("get curGold\n"
            "set curGold 12345.50\n"
            "set unit[0].level 7\n"
            "set maxFloor[0][0] 12\n"
            "call Calc\n"
            "get unit[0].price\n"
            "call Save\n");
    ASSERT_EQ(first.size(), 7u);
    EXPECT_EQ(first[0], "OK 0");
    // Read after Calc has priced level 7. The second run never calls Calc, so an equal price there
    // shows that loading brings it back by itself.
    std::string price = first[5];

    auto second =
        Run("get curGold\nget unit[0].level\nget maxFloor[0][0]\nget unit[0].price\n"
            "pref get save04\npref get save02\n");
    ASSERT_EQ(second.size(), 6u);
    // The trailing zero shows that the gold's decimal scale is saved too, not just its value.
    EXPECT_EQ(second[0], "OK 12345.50");
    EXPECT_EQ(second[1], "OK 7");
    EXPECT_EQ(second[2], "OK 12");
    EXPECT_EQ(second[3], price);
    // The enciphered copy holds the plain record with spaces in place of the letter k.
    std::string plain = second[4].substr(3);
    // The game deciphers save02 itself; substr(3) removes the "OK " before the text is passed on.
    auto deciphered = Run("call AES.decrypt " + second[5].substr(3) + "\n");
    ASSERT_EQ(deciphered.size(), 1u);
    std::string record = deciphered[0].substr(3);
    // Turns each space back into a k. A record with a space of its own would come out different
    // here and fail the comparison.
    for (char& c : record) {
        if (c == ' ') c = 'k';
    }
    EXPECT_EQ(record, plain);
}

TEST_F(ConsoleScript, AnUnreadableSaveStartsOnDefaultsAndKeepsTheTextAside) {
    // Written as a file: a console run would save the game over them when it ends.
    std::ofstream(runner_.DataDir() / "prefs.xml")
        << "<?xml version='1.0' encoding='utf-8' standalone='yes' ?><map>"
           "<string name=\"save04\">not a record</string><string "
           "name=\"save02\">garbage</string></map>";
    // The second look at save04_bad follows a save, which must write the new progress without
    // touching the text set aside.
    auto lines = Run(
        "get curGold\npref get save04_bad\npref get save02_bad\ncall Save\npref get save04_bad\n");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "OK 0");
    EXPECT_EQ(lines[1], "OK not a record");
    EXPECT_EQ(lines[2], "OK garbage");
    EXPECT_EQ(lines[4], "OK not a record");
}

TEST_F(ConsoleScript, ModesShowOneScreenUnderTheCameraAndTheLoadingOverlayGoesWithTheNextScreen) {
    auto lines =
        Run("mode\n"
            "find UI Root/Camera/IntroUI(Clone)\n"
            "find UI Root/Camera/ToolTip\n"
            "call CModeControl.Set MinimapMode\n"
            "call CUiManager.SetLoadingUI\n"
            "tick 1\n"
            "find UI Root/Camera/MinimapUI(Clone)\n"
            "find UI Root/Camera/LoadingUI(Clone)\n"
            "call CModeControl.Set InfinityTowerMode\n"
            "tick 1\n"
            "find UI Root/Camera/MinimapUI(Clone)\n"
            "find UI Root/Camera/LoadingUI(Clone)\n"
            "call CUiManager.GetUI\n"
            "mode\n");
    // `find` answers "OK inactive" for an object that exists but is hidden, and ERR for one that
    // is gone. So the two ERR answers below mean that the minimap screen and the loading overlay
    // were removed, not just hidden.
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "OK TitleMode");
    EXPECT_EQ(lines[1], "OK active");  // a first run shows the intro
    EXPECT_EQ(lines[2], "OK inactive");
    EXPECT_EQ(lines[6], "OK active");
    EXPECT_EQ(lines[7], "OK active");
    EXPECT_EQ(lines[10].rfind("ERR ", 0), 0u);
    EXPECT_EQ(lines[11].rfind("ERR ", 0), 0u);
    EXPECT_EQ(lines[12], "OK 3");
    EXPECT_EQ(lines[13], "OK InfinityTowerMode");
}

// The script never calls Save, so the gold and floor found by the second run must have been stored
// by the game itself.
TEST_F(ConsoleScript, ABattleLeftByQuittingKeepsItsGoldAndReachedFloor) {
    auto first =
        Run("set difficulty 0\ncall CModeControl.Set GameMode\nwait 240\nget curGold\nget "
            "maxFloor[0][0]\nquit\n");
    ASSERT_EQ(first.size(), 6u);
    // Without this check a battle that earned nothing would pass the comparison below as 0 against
    // 0.
    EXPECT_NE(first[3], "OK 0");
    auto second = Run("get curGold\nget maxFloor[0][0]\n");
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0], first[3]);
    EXPECT_EQ(second[1], first[4]);
    EXPECT_NE(second[1], "OK 0");
}

// `seed` in the middle of a battle reseeds the battle's own rolls: from that line on the same
// seed replays the same fight and another seed another one.
TEST_F(ConsoleScript, SeedInABattleReseedsItsRolls) {
    const auto fight = [this](int seed) {
        // Without this, gold saved at the end of one fight would carry into the next and make
        // equal seeds look different.
        fs::remove(runner_.DataDir() / "prefs.xml");  // each fight from a new game
        return Run("set difficulty 0\ncall CModeControl.Set GameMode\nwait 60\nseed " +
                   std::to_string(seed) + "\nwait 120\nget curGold\ncall CGameMode.KillCount\n");
    };
    const std::vector<std::string> first = fight(4);
    // Seven commands, seven answers. The check keeps two runs that both failed to start, and so
    // answered nothing, from counting as the same fight.
    ASSERT_EQ(first.size(), 7u);
    EXPECT_EQ(fight(4), first);
    // The lists end with the gold and the kill count, where a fight that went differently shows.
    EXPECT_NE(fight(5), first);
}

}  // namespace
