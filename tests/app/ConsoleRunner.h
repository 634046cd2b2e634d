#pragma once
// Runs the built game's console on a script, in a scratch data folder whose settings keep web and
// network time on loopback, and returns its answer lines. The folder lives as long as the runner,
// so runs one after another share their saves (a quit and a restart of the game).
#include <filesystem>
#include <string>
#include <vector>

namespace gs::test {

class ConsoleRunner {
  public:
    // `name` makes the folder's name unique among the tests running at the same time.
    explicit ConsoleRunner(const std::string& name);
    ~ConsoleRunner();
    ConsoleRunner(const ConsoleRunner&) = delete;
    ConsoleRunner& operator=(const ConsoleRunner&) = delete;

    std::vector<std::string> Run(const std::string& script);
    // Runs another of the game's commands (`arguments` given to the shell) on the same data
    // folder; returns the exit status.
    int RunCommand(const std::string& arguments);
    int ExitCode() const { return exitCode_; }
    std::filesystem::path DataDir() const { return dir_ / "data"; }

  private:
    std::filesystem::path dir_;
    int exitCode_ = -1;
};

}  // namespace gs::test
