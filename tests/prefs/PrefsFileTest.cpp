/*
 * Tests how the store meets the disk: opening missing and malformed files, the order of system
 * calls in a durable write, clearing temporary files, and saves that fail. The last two tests fork
 * real processes that save over one file, and compare what is found there with exports taken
 * beforehand; anything else counts as torn. Log::Take both checks and drains the log, so each call
 * sees only the lines since the one before.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

#include "engine/prefs/PrefsFile.h"
#include "prefs/PrefsTestFolder.h"

namespace gs {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using PrefsFile = PrefsTestFolder;

TEST_F(PrefsFile, MissingFileIsAnEmptyStoreAndSaveCreatesTheFolder) {
    // Neither "deep" nor "er" exists yet. Opening must not complain about that; Save has to create
    // both.
    const auto nested = folder_ / "deep" / "er" / "prefs.xml";
    PlayerPrefs::Open(nested.string());
    EXPECT_EQ(PlayerPrefs::File(), nested.string());
    EXPECT_THAT(PlayerPrefs::Keys(), IsEmpty());
    EXPECT_THAT(Log::Take(), IsEmpty());

    PlayerPrefs::SetInt("language", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(ReadText(nested), PlayerPrefs::ExportXml());
    EXPECT_FALSE(std::filesystem::exists(nested.string() + ".tmp"));

    PlayerPrefs::DeleteAll();
    PlayerPrefs::Open(nested.string());
    EXPECT_EQ(PlayerPrefs::GetInt("language"), 1);
}

TEST_F(PrefsFile, MalformedFileIsLoggedAndKeptAsideWithoutLosingAnEarlierOne) {
    // The closing </map> is missing. The text is 31 characters long, so the reported offset 30 is
    // its last character.
    const std::string cut = "<map><int name=\"a\" value=\"1\" />";
    WriteText(file_, cut);
    // With this name already taken, the new bad file has to go to prefs.xml.bad.1 instead of
    // overwriting the earlier one.
    WriteText(folder_ / "prefs.xml.bad", "an earlier bad file");
    PlayerPrefs::SetInt("unsaved", 1);

    PlayerPrefs::Open(file_.string());

    EXPECT_THAT(PlayerPrefs::Keys(), IsEmpty());
    const std::vector<std::string> lines = Log::Take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr(file_.string()));
    EXPECT_THAT(lines[0], HasSubstr("offset 30"));
    EXPECT_THAT(lines[0], HasSubstr("prefs.xml.bad.1"));
    EXPECT_FALSE(std::filesystem::exists(file_));
    EXPECT_EQ(ReadText(folder_ / "prefs.xml.bad"), "an earlier bad file");
    EXPECT_EQ(ReadText(folder_ / "prefs.xml.bad.1"), cut);

    // The malformed file was moved away, not copied, so the store can save to the original path
    // again.
    PlayerPrefs::SetInt("fresh", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Open(file_.string());
    EXPECT_THAT(PlayerPrefs::Keys(), ElementsAre("fresh"));
}

TEST_F(PrefsFile, WrongEntryInTheFileCountsAsMalformed) {
    // Well-formed XML with a value that is no int: the entry is not skipped or read as 0, the
    // whole file is refused and set aside.
    WriteText(file_, "<map><int name=\"coins\" value=\"lots\" /></map>");
    PlayerPrefs::Open(file_.string());
    EXPECT_THAT(PlayerPrefs::Keys(), IsEmpty());
    EXPECT_THAT(Log::Take(), ElementsAre(HasSubstr("\"coins\"")));
    EXPECT_TRUE(std::filesystem::exists(folder_ / "prefs.xml.bad"));
}

// The replacement hooks below capture nothing, so they reach their log through this function's
// static.
std::vector<std::string>& DurabilityLog() {
    static std::vector<std::string> log;
    return log;
}

// Asks Linux's /proc for the path behind a descriptor, which works only while the descriptor is
// open. The path comes back with symbolic links resolved, so expected paths must be canonical too.
std::string PathOf(int fd) {
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd)).string();
}

TEST_F(PrefsFile, ADurableWriteSyncsTheFileThenRenamesThenSyncsTheFolder) {
    // Copies the current hooks so they can be put back. The replacements still make the real
    // calls, so the file is really written.
    const DurabilityCalls real = PrefsDurabilityCalls();
    PrefsDurabilityCalls().fsync = [](int fd) {
        DurabilityLog().push_back("fsync " + PathOf(fd));
        return ::fsync(fd);
    };
    PrefsDurabilityCalls().rename = [](const char* from, const char* to) {
        DurabilityLog().push_back(std::string("rename ") + from + " " + to);
        return ::rename(from, to);
    };
    DurabilityLog().clear();
    const std::filesystem::path file = std::filesystem::canonical(folder_) / "store.xml";
    WriteFileAtomically(file, "contents", FileSync::Durable);
    // Restored before the first ASSERT: a failing ASSERT leaves the test at once and would leave
    // the logging hooks in place for later tests.
    PrefsDurabilityCalls() = real;

    const std::vector<std::string> log = DurabilityLog();
    // The order is what makes the write durable. Syncing the contents before the rename keeps the
    // final name from pointing at data not yet on disk; syncing the folder afterwards makes the
    // rename itself last.
    ASSERT_EQ(log.size(), 3u);
    // The temporary's suffix is not known in advance, so its name is taken from the first entry
    // and must then be the source of the rename.
    const std::string temporary = log[0].substr(std::string("fsync ").size());
    EXPECT_TRUE(temporary.starts_with(file.string() + ".tmp.")) << log[0];
    EXPECT_EQ(log[1], "rename " + temporary + " " + file.string());
    EXPECT_EQ(log[2], "fsync " + file.parent_path().string());
    EXPECT_EQ(ReadText(file), "contents");
}

TEST_F(PrefsFile, StaleTemporariesAreRemovedAndOthersKept) {
    WriteText(file_.string() + ".tmp.a1b2c3", "left by a killed writer");
    // Same suffix but another file's name: clean-up has to match the whole "prefs.xml.tmp"
    // beginning, not just ".tmp.".
    WriteText(folder_ / "other.xml.tmp.a1b2c3", "not ours");
    RemoveStaleTemporaries(file_);
    EXPECT_THAT(TemporaryFiles(), IsEmpty());
    EXPECT_TRUE(std::filesystem::exists(folder_ / "other.xml.tmp.a1b2c3"));
}

TEST_F(PrefsFile, FailedSaveIsReportedAndLeavesNoTemporaryFile) {
    // The file's place is taken by a folder, so the rename over it fails.
    std::filesystem::create_directories(file_ / "inside");
    PlayerPrefs::SetInt("coins", 5);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_THAT(Log::Take(), ElementsAre(HasSubstr(file_.string())));
    EXPECT_THAT(TemporaryFiles(), IsEmpty());
    EXPECT_TRUE(std::filesystem::exists(file_ / "inside"));

    // The folder's place is taken by a file.
    WriteText(folder_ / "blocker", "x");
    // A path below a regular file can never become a folder, so Save has nowhere to write. Open
    // and Save together must log exactly one line.
    PlayerPrefs::Open((folder_ / "blocker" / "prefs.xml").string());
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_THAT(Log::Take(), ElementsAre(HasSubstr("blocker")));
}

// Fills the store with two clearly different contents of about 100 KB, so a write takes several
// system calls and a torn file would show.
void FillStore(char fill) {
    // 300 values of 300 characters make 90,000 bytes before keys and markup. The keys are the same
    // for both fills, so a second call replaces the first contents completely.
    for (int i = 0; i < 300; ++i) {
        PlayerPrefs::SetString("key " + std::to_string(i), std::string(300, fill));
    }
    PlayerPrefs::SetInt("which", fill);
}

// Runs until killed. Round 0 writes 'b' because the test leaves 'a' in the file, so the first
// finished save is visible as a change.
[[noreturn]] void FlushForever() {
    for (int round = 0;; ++round) {
        FillStore(round % 2 == 0 ? 'b' : 'a');
        PlayerPrefs::Save();
    }
}

// Saves `saves` times, checking after each that the file holds one of the two contents in full;
// exits with the number of saves that failed or found a torn or empty file (at most 100).
[[noreturn]] void SaveAndCheck(char fill, int saves, const std::string& contentsA,
                               const std::string& contentsB, const std::filesystem::path& file) {
    FillStore(fill);
    // Capped at 100 on exit because an exit status keeps only 8 bits: 256 failures would otherwise
    // read as 0, a success.
    int bad = 0;
    for (int i = 0; i < saves; ++i) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const bool whole = text.str() == contentsA || text.str() == contentsB;
        // Save stands first in the condition, so it runs even when the text just read was torn;
        // either fault adds one.
        bad += PlayerPrefs::Save() && whole ? 0 : 1;
    }
    ::_exit(std::min(bad, 100));
}

TEST_F(PrefsFile, TwoProcessesSavingOneFileNeverTearIt) {
    // 'b' is exported first so that the store ends up with 'a', which is then saved: the children
    // find whole contents on their very first read.
    FillStore('b');
    const std::string contentsB = PlayerPrefs::ExportXml();
    FillStore('a');
    const std::string contentsA = PlayerPrefs::ExportXml();
    ASSERT_TRUE(PlayerPrefs::Save());

    constexpr int kSaves = 1000;
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = ::fork();
        ASSERT_GE(children[c], 0);
        // SaveAndCheck ends in _exit, so a child never continues this loop, forks again or runs
        // the fixture's TearDown.
        if (children[c] == 0) SaveAndCheck(c == 0 ? 'a' : 'b', kSaves, contentsA, contentsB, file_);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The exit code read next means something only if the child exited normally.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "saves that failed or saw a torn or empty file";
    }
    const std::string text = ReadText(file_);
    EXPECT_TRUE(text == contentsA || text == contentsB);
    EXPECT_THAT(TemporaryFiles(), IsEmpty());
}

TEST_F(PrefsFile, KilledFlushLeavesTheOldOrTheNewContents) {
    FillStore('b');
    const std::string contentsB = PlayerPrefs::ExportXml();
    FillStore('a');
    const std::string contentsA = PlayerPrefs::ExportXml();
    ASSERT_TRUE(PlayerPrefs::Save());

    int sawB = 0;
    for (int round = 0; round < 25; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) FlushForever();
        // Waits from 1 to 25 ms, so the kills land at different points of the child's writing.
        std::this_thread::sleep_for(std::chrono::milliseconds(1 + round));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended otherwise";

        const std::string text = ReadText(file_);
        ASSERT_TRUE(text == contentsA || text == contentsB) << "round " << round << ": torn file";
        sawB += text == contentsB ? 1 : 0;
        // Beyond comparing bytes, the file must load without a log line and export to the same
        // text. The next child overwrites this state with its own fill.
        PlayerPrefs::Open(file_.string());
        ASSERT_EQ(PlayerPrefs::ExportXml(), text);
        ASSERT_THAT(Log::Take(), IsEmpty());
    }
    // The child really flushed: some rounds ended with its first contents in place.
    EXPECT_GT(sawB, 0);
}

}  // namespace
}  // namespace gs
