// The SNTP client against a real NTP server: chronyd started on a loopback port, serving its
// local clock and never adjusting the system clock (-x).
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "NetTestSupport.h"
#include "engine/net/SntpClient.h"

// POSIX leaves this declaration to the program; it passes the test's own environment on to
// chronyd.
extern char** environ;

namespace gs {
namespace {

using namespace std::chrono;

// posix_spawn does not search PATH, so the full path is needed.
constexpr const char* kChronyd = "/usr/sbin/chronyd";

// Owns one chronyd child process. pid_ is positive while there is a child to reap and -1
// otherwise. The folder is held by reference, so it must outlive this object.
class ChronyServer {
  public:
    explicit ChronyServer(const test::TempFolder& folder) : folder_(folder) {}
    ~ChronyServer() { Stop(); }
    ChronyServer(const ChronyServer&) = delete;
    ChronyServer& operator=(const ChronyServer&) = delete;

    // Starts chronyd on 127.0.0.1:port; false (with Log() telling why) when it could not start.
    bool Start(uint16_t port) {
        const auto dir = folder_.Path();
        // The temporary stream is closed at the end of this statement, so the configuration is
        // complete on disk before chronyd starts.
        std::ofstream(dir / "chrony.conf") << "port " << port << "\n"
                                           << "bindaddress 127.0.0.1\n"
                                              "allow 127.0.0.1\n"
                                              "local stratum 8\n"
                                              "cmdport 0\n"
                                              "bindcmdaddress /\n"
                                              "driftfile "
                                           << (dir / "drift").string() << "\n"
                                           << "pidfile " << (dir / "chronyd.pid").string() << "\n";
        // As root, stay root so the temporary folder stays writable; otherwise skip the root check.
        std::vector<std::string> args = {kChronyd, "-x", "-d", "-f",
                                         (dir / "chrony.conf").string()};
        if (geteuid() == 0) {
            args.insert(args.end(), {"-u", "root"});
        } else {
            args.emplace_back("-U");
        }
        std::vector<char*> argv;
        // The pointers refer to the strings inside args, so args must be complete by now and stay
        // alive until the spawn.
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string logPath = (dir / "chronyd.log").string();
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Runs after the open action, so standard error follows standard output into the log file.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        // posix_spawn returns an error number directly, with 0 for success. A child that starts
        // and then exits at once is noticed by Running().
        const int failed = posix_spawn(&pid_, kChronyd, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed != 0) pid_ = -1;
        return failed == 0;
    }

    bool Running() {
        if (pid_ < 0) return false;
        int status = 0;
        // WNOHANG gives 0 while the child lives. Once it has ended, this call reaps it, and pid_
        // must be cleared so that Stop() does not signal a process that later got the same number.
        if (waitpid(pid_, &status, WNOHANG) == pid_) pid_ = -1;
        return pid_ > 0;
    }

    void Stop() {
        // This guard is essential: kill with -1 would signal every process the user may signal.
        if (pid_ < 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        // Waits for the real exit, so chronyd no longer uses the folder when it is removed.
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }

    std::string Log() const {
        std::ifstream in(folder_.Path() / "chronyd.log");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

  private:
    const test::TempFolder& folder_;
    pid_t pid_ = -1;
};

TEST(SntpChronyTest, RealNtpServerGivesItsClock) {
    if (access(kChronyd, X_OK) != 0) GTEST_SKIP() << "chronyd is not installed";
    test::TempFolder folder;
    // Declared after the folder, so it is destroyed first and chronyd stops before its files go.
    ChronyServer chrony(folder);
    const uint16_t port = test::UnusedPort(SOCK_DGRAM);
    ASSERT_TRUE(chrony.Start(port)) << "cannot start chronyd";

    // chronyd answers once it has bound its port; ask until then.
    NetResult<UnixMillis> result = NetError{"not asked"};
    const auto deadline = steady_clock::now() + 15s;
    // Stops early if chronyd has exited, instead of using up the whole 15 seconds.
    while (steady_clock::now() < deadline && chrony.Running()) {
        result = SntpClient::Query("127.0.0.1", port, 500ms);
        if (result.Ok()) break;
        std::this_thread::sleep_for(100ms);
    }
    // The log is read and the child stopped before the ASSERT, so a failure can show what chronyd
    // wrote.
    const std::string log = chrony.Log();
    chrony.Stop();
    ASSERT_TRUE(result.Ok()) << result.Error() << "\nchronyd said:\n" << log;
    const auto offset = result.Value() - time_point_cast<milliseconds>(system_clock::now());
    // Both clocks are this machine's, so the 2 s margin only has to cover delays and rounding.
    EXPECT_LT(std::chrono::abs(offset), 2s) << "server clock " << offset.count() << " ms away";
}

}  // namespace
}  // namespace gs
