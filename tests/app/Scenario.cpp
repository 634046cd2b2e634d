/*
 * Turns a replay script into sessions of steps, runs each session through the console as one game,
 * and can write the script back with new answers. Reading keeps the raw lines beside the parsed
 * steps, and each step remembers its own line number, which is how re-recording finds the text to
 * replace. Answers come back in the same shape as the sessions, so one pair of indexes names both
 * a step and its answer.
 */
#include "app/Scenario.h"

#include <fstream>
#include <stdexcept>

#include "app/ConsoleRunner.h"

namespace gs::test {
namespace {

constexpr std::string_view kAnswerMark = "= ";

bool IsNote(const std::string& line) { return line.empty() || line.front() == '#'; }

}  // namespace

Scenario Scenario::Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    Scenario scenario;
    scenario.file = file;
    scenario.sessions.emplace_back();
    for (std::string line; std::getline(in, line);) {
        scenario.lines.push_back(line);
        const size_t number = scenario.lines.size();
        if (IsNote(line)) continue;
        std::vector<ScenarioStep>& session = scenario.sessions.back();
        if (line.starts_with(kAnswerMark)) {
            // Refuses a second answer to one command too. After "quit" the open session is new and
            // empty, so "quit" itself cannot carry an answer.
            if (session.empty() || session.back().expected) {
                throw std::runtime_error(file.string() + ":" + std::to_string(number) +
                                         ": an answer without a command");
            }
            session.back().expected = line.substr(kAnswerMark.size());
            continue;
        }
        session.push_back({line, std::nullopt, number});
        if (line == "quit") scenario.sessions.emplace_back();
    }
    // A script ending in "quit" leaves an empty session open, which would otherwise start a game
    // with no commands.
    if (scenario.sessions.back().empty()) scenario.sessions.pop_back();
    return scenario;
}

std::optional<std::string> Scenario::LastExpected() const {
    for (auto session = sessions.rbegin(); session != sessions.rend(); ++session) {
        for (auto step = session->rbegin(); step != session->rend(); ++step) {
            if (step->expected) return step->expected;
        }
    }
    return std::nullopt;
}

std::vector<std::vector<std::string>> Play(const Scenario& scenario, ConsoleRunner& runner) {
    std::vector<std::vector<std::string>> answers;
    for (const std::vector<ScenarioStep>& session : scenario.sessions) {
        std::string script;
        for (const ScenarioStep& step : session) script += step.command + "\n";
        std::vector<std::string> lines = runner.Run(script);
        // Pads with empty strings when the game stopped early and drops surplus lines, so every
        // step has an answer at its own index.
        lines.resize(session.size());
        answers.push_back(std::move(lines));
    }
    return answers;
}

std::string Rerecorded(const Scenario& scenario,
                       const std::vector<std::vector<std::string>>& answers) {
    std::vector<std::string> lines = scenario.lines;
    for (size_t s = 0; s < scenario.sessions.size(); ++s) {
        for (size_t i = 0; i < scenario.sessions[s].size(); ++i) {
            const ScenarioStep& step = scenario.sessions[s][i];
            // The answer line is the first line after the command that is not a note.
            if (!step.expected) continue;
            size_t at = step.line;
            while (IsNote(lines[at])) ++at;
            lines[at] = std::string(kAnswerMark) + answers[s][i];
        }
    }
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

}  // namespace gs::test
