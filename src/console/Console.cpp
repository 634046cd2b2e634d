/*
 * Reads commands line by line, runs them through a table of named handlers and writes a single
 * reply line for each command. RunConsole starts the game and hands its input to RunConsoleLine,
 * which splits the line, looks up the handler and formats what it returns. Handlers have to be in
 * the table before their names are looked up; StartConsoleGame sees to that before the first line
 * is read.
 */
#include "console/Console.h"

#include <fmt/format.h>

#include <istream>
#include <map>
#include <ostream>

#include "console/ConsoleStartup.h"
#include "console/LineWords.h"

namespace gs {
namespace {

// Built on the first call, so a handler can be registered even during static initialisation.
// std::less<> lets Find search with a string_view without building a string.
std::map<std::string, ConsoleHandler, std::less<>>& CommandTable() {
    static std::map<std::string, ConsoleHandler, std::less<>> table;
    return table;
}

// A reply is one line whatever its text holds: a backslash, a line break or a tab is written as
// \\, \n, \r or \t, any other control character as \xHH.
std::string EscapeReplyText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\r':
                escaped += "\\r";
                break;
            case '\t':
                escaped += "\\t";
                break;
            default:
                // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be
                // negative there and count as below 0x20, whereas as 195 it passes through
                // unchanged.
                if (const auto byte = static_cast<unsigned char>(c); byte < 0x20 || byte == 0x7f) {
                    escaped += fmt::format("\\x{:02X}", byte);
                } else {
                    escaped += c;
                }
        }
    }
    return escaped;
}

std::string FormatReply(const ConsoleReply& reply) {
    if (!reply.ok) return "ERR " + EscapeReplyText(reply.text);
    return reply.text.empty() ? "OK" : "OK " + EscapeReplyText(reply.text);
}

}  // namespace

// Registering a name again replaces its earlier handler.
void ConsoleCommands::Register(std::string name, ConsoleHandler handler) {
    CommandTable()[std::move(name)] = std::move(handler);
}

const ConsoleHandler* ConsoleCommands::Find(std::string_view name) {
    auto it = CommandTable().find(name);
    return it == CommandTable().end() ? nullptr : &it->second;
}

ConsoleHandler NoArguments(std::function<ConsoleReply()> run) {
    return [run = std::move(run)](const ConsoleArgs& args) {
        return args.words.empty()
                   ? run()
                   : ConsoleReply::Err("takes no arguments, not '" + args.rest + "'");
    };
}

std::string RunConsoleLine(std::string_view line) {
    LineWords parsed = SplitLine(line);
    if (parsed.name.empty() || parsed.name.front() == '#') return {};
    const ConsoleHandler* handler = ConsoleCommands::Find(parsed.name);
    if (handler == nullptr)
        return FormatReply(ConsoleReply::Err("unknown command '" + parsed.name + "'"));
    // A standard exception from a handler becomes an ERR reply, so one failed command does not end
    // the session.
    try {
        return FormatReply((*handler)(parsed.args));
    } catch (const std::exception& e) {
        return FormatReply(ConsoleReply::Err(e.what()));
    }
}

int RunConsole(const ConsoleOptions& options, std::istream& in, std::ostream& out) {
    if (std::string problem = StartConsoleGame(options); !problem.empty()) {
        out << FormatReply(ConsoleReply::Err(problem)) << std::endl;
        return 1;
    }
    std::string line;
    while (std::getline(in, line)) {
        // getline removes only the line feed, so a line from CRLF input still ends in a carriage
        // return.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (SplitLine(line).name == "quit") {
            out << "OK" << std::endl;
            break;
        }
        std::string reply = RunConsoleLine(line);
        // endl flushes the reply, so a program driving the console through a pipe is not left
        // waiting for it.
        if (!reply.empty()) out << reply << std::endl;
    }
    StopConsoleGame();
    return 0;
}

}  // namespace gs
