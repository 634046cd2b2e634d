// The operator's words of gildedspires-cloud, run as the built program.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "CloudTestSupport.h"

namespace gs::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// What one run of the program left behind, with both output streams in the order they reached the
// pipe.
struct Ran {
    // Stays -1 when the program did not exit by itself, for example when a signal killed it, so it
    // matches no real exit code.
    int exitCode = -1;
    std::string output;  // standard output and error
};

class CloudCommandLineTest : public testing::Test {
  protected:
    // Runs the program with `arguments` (already shell-quoted) and `input` on standard input.
    Ran Run(const std::string& arguments, const std::string& input = "") {
        // The shell reports the status of a pipeline's last command, so the exit code is the
        // program's and not printf's. `input` stands between single quotes and must not contain
        // one; '%s' keeps printf from interpreting its characters.
        const std::string command =
            fmt::format("printf '%s' '{}' | {} --settings {} --db sqlite:{} {} 2>&1", input,
                        GS_CLOUD_BINARY, Settings(), Database(), arguments);
        Ran ran;
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            ran.output.append(buffer, n);
        const int status = pclose(pipe);
        // WEXITSTATUS has a meaning only after a normal exit, hence the check before it.
        ran.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return ran;
    }

    std::string Database() const { return (folder_.Path() / "cloud.db").string(); }

    // Cheap password hashing, as in the other cloud tests.
    std::string Settings() {
        // Written on the first call and reused after that, so each run in one test reads the same
        // settings.
        const auto file = folder_.Path() / "settings.toml";
        if (!std::filesystem::exists(file)) {
            FILE* out = std::fopen(file.c_str(), "w");
            std::fputs("\"cloud.password_ops\" = 1\n\"cloud.password_memory_kib\" = 64\n", out);
            std::fclose(out);
        }
        return file.string();
    }

    TempFolder folder_;
};

// Each Run is a new process, so whatever a later command sees must have come through the database
// file in folder_.
TEST_F(CloudCommandLineTest, OperatorCommandsKeepAccountsCodesAndMail) {
    EXPECT_EQ(Run("user add ada --nickname 'Ada L' --minor", "secret-pw\n").exitCode, 0);
    // The name is taken, so the second add fails and the account keeps its nickname and password.
    EXPECT_EQ(Run("user add ada", "other-pw\n").exitCode, 1);
    EXPECT_EQ(Run("user add bob --unverified", "\n").exitCode, 1);  // empty password refused
    const Ran users = Run("user list");
    EXPECT_THAT(users.output, HasSubstr("ada"));
    EXPECT_THAT(users.output, HasSubstr("Ada L"));
    EXPECT_THAT(users.output, HasSubstr("minor"));
    EXPECT_THAT(users.output, Not(HasSubstr("secret-pw")));

    EXPECT_EQ(Run("code add GIFT-CODE-FOR-THE-LAUNCH-2027 003").exitCode, 0);
    EXPECT_THAT(Run("code list").output, HasSubstr("GIFT-CODE-FOR-THE-LAUNCH-2027\t003"));
    EXPECT_EQ(Run("mail add Welcome 'Gems for everyone' --gems 300").exitCode, 0);
    EXPECT_THAT(Run("mail list").output, HasSubstr("Welcome\tgem\t300\tGems for everyone"));
    // An account without saves is a success with nothing to list; an unknown account is exit code
    // 1.
    EXPECT_EQ(Run("saves list ada").exitCode, 0);
    EXPECT_EQ(Run("saves list nobody").exitCode, 1);

    EXPECT_EQ(Run("user del ada").exitCode, 0);
    EXPECT_THAT(Run("user list").output, Not(HasSubstr("ada")));
    EXPECT_NE(Run("user").exitCode, 0);
}

TEST_F(CloudCommandLineTest, ServeAnswersOnLoopbackAndStopsOnSigterm) {
    ASSERT_EQ(Run("mail add Hello There").exitCode, 0);
    // Both strings are built before the fork, which leaves the child nothing to do but redirect,
    // exec and exit.
    const std::string settings = Settings();
    const std::string db = "sqlite:" + Database();
    int log[2];
    ASSERT_EQ(pipe(log), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(log[1], STDERR_FILENO);
        execl(GS_CLOUD_BINARY, GS_CLOUD_BINARY, "--settings", settings.c_str(), "serve", "--listen",
              "127.0.0.1:0", "--db", db.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl failed. _exit skips the exit handlers and stdio buffers copied
        // from the test process.
        _exit(127);
    }
    // While the parent held this write end, the reading loop at the end would never see end of
    // file.
    close(log[1]);
    FILE* lines = fdopen(log[0], "r");
    char first[256] = {};
    ASSERT_NE(std::fgets(first, sizeof first, lines), nullptr);
    const std::string started = first;
    ASSERT_THAT(started, HasSubstr("serving on 127.0.0.1:"));
    const int port = std::stoi(started.substr(started.rfind(':') + 1));

    httplib::Client client("127.0.0.1", port);
    const auto mail = client.Get("/v1/mail");
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->status, 200);
    EXPECT_THAT(mail->body, HasSubstr("Hello"));

    ASSERT_EQ(kill(child, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A process that SIGTERM simply killed would fail WIFEXITED; the program has to catch the
    // signal and return 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::string rest;
    // Ends at end of file, which comes once the child is gone, so the lines of the request and of
    // the shutdown are both in `rest`.
    for (char line[256]; std::fgets(line, sizeof line, lines) != nullptr;) rest += line;
    std::fclose(lines);
    EXPECT_THAT(rest, HasSubstr("GET /v1/mail 200"));
    EXPECT_THAT(rest, HasSubstr("stopped"));
}

}  // namespace
}  // namespace gs::test
