#include "console/Console.h"

#include <istream>
#include <map>
#include <ostream>

#include "console/ConsoleStartup.h"
#include "console/LineWords.h"

namespace gs {
namespace {

std::map<std::string, ConsoleHandler, std::less<>>& CommandTable() {
    static std::map<std::string, ConsoleHandler, std::less<>> table;
    return table;
}

std::string FormatReply(const ConsoleReply& reply) {
    if (!reply.ok) return "ERR " + reply.text;
    return reply.text.empty() ? "OK" : "OK " + reply.text;
}

}  // namespace

void ConsoleCommands::Register(std::string name, ConsoleHandler handler) {
    CommandTable()[std::move(name)] = std::move(handler);
}

const ConsoleHandler* ConsoleCommands::Find(std::string_view name) {
    auto it = CommandTable().find(name);
    return it == CommandTable().end() ? nullptr : &it->second;
}

std::string RunConsoleLine(std::string_view line) {
    LineWords parsed = SplitLine(line);
    if (parsed.name.empty() || parsed.name.front() == '#') return {};
    const ConsoleHandler* handler = ConsoleCommands::Find(parsed.name);
    if (handler == nullptr) return FormatReply(ConsoleReply::Err("unknown command '" + parsed.name + "'"));
    try {
        return FormatReply((*handler)(parsed.args));
    } catch (const std::exception& e) {
        return FormatReply(ConsoleReply::Err(e.what()));
    }
}

int RunConsole(const ConsoleOptions& options, std::istream& in, std::ostream& out) {
    if (std::string problem = StartConsoleGame(options); !problem.empty()) {
        out << "ERR " << problem << std::endl;
        return 1;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (SplitLine(line).name == "quit") {
            out << "OK" << std::endl;
            break;
        }
        std::string reply = RunConsoleLine(line);
        if (!reply.empty()) out << reply << std::endl;
    }
    StopConsoleGame();
    return 0;
}

}  // namespace gs
