#pragma once
// A stored replay: a console script whose checked commands carry the answers they must give.
//
// One console command a line. A line "= ANSWER" right after a command is the answer that command
// must give, e.g. "= OK 1f3a…" after "digest"; a command without one must merely succeed (answer
// OK…). "quit" ends a game session: the lines after it run in a new game on the same data folder,
// as after closing and starting the game again. Empty lines and lines starting with '#' are notes.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gs::test {

class ConsoleRunner;

struct ScenarioStep {
    std::string command;
    std::optional<std::string> expected;
    size_t line = 0;  // 1-based line of the command in its file
};

struct Scenario {
    std::filesystem::path file;
    std::vector<std::string> lines;                   // the file as read
    std::vector<std::vector<ScenarioStep>> sessions;  // split at "quit"

    // Throws std::runtime_error naming the file and line of an answer without a command.
    static Scenario Read(const std::filesystem::path& file);
    // The recorded answer of the last checked command (the final digest in most scenarios).
    std::optional<std::string> LastExpected() const;
};

// Plays every session through the console, one game each, and returns the answers per session
// and step (an empty answer for a step the console did not reach).
std::vector<std::vector<std::string>> Play(const Scenario& scenario, ConsoleRunner& runner);

// The scenario's text with every recorded answer replaced by the one given in `answers`.
std::string Rerecorded(const Scenario& scenario,
                       const std::vector<std::vector<std::string>>& answers);

}  // namespace gs::test
