#pragma once
// The automation console: one command a line in, exactly one `OK …` / `ERR …` line out.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gs {

struct ConsoleOptions {
    uint64_t seed = 1;
    bool offscreen = false;
};

// What a command handler returns: OK with an optional value, or ERR with a message.
struct ConsoleReply {
    bool ok = true;
    std::string text;
    static ConsoleReply Ok(std::string value = {}) { return {true, std::move(value)}; }
    static ConsoleReply Err(std::string message) { return {false, std::move(message)}; }
};

// A command's words after its name; `rest` is the line after the name (for "rest of the line"
// arguments such as `set PATH VALUE`).
struct ConsoleArgs {
    std::vector<std::string> words;
    std::string rest;
};

using ConsoleHandler = std::function<ConsoleReply(const ConsoleArgs&)>;

// Command table. Rooms register their commands from their own files.
class ConsoleCommands {
  public:
    static void Register(std::string name, ConsoleHandler handler);
    static const ConsoleHandler* Find(std::string_view name);
};

// A value reachable by `get`/`set`: reads as console text, writes from console text.
struct ConsoleField {
    std::function<std::string()> get;
    // Returns an error message, or an empty string on success. Null for read-only fields.
    std::function<std::string(std::string_view)> set;
};

// `get`/`set` ask each resolver in turn for a path ("curGold", "unit[3].level",
// "db.tower[0].maxFloor"); the first that knows it answers. `call NAME ARGS…` runs a registered
// operation ("CCommon.Save"); for CCommon and CDataBase the class may be left out.
class ConsoleBindings {
  public:
    using Resolver = std::function<std::optional<ConsoleField>(std::string_view path)>;
    static void AddResolver(Resolver resolver);
    static std::optional<ConsoleField> Resolve(std::string_view path);
    static void RegisterCall(std::string name, ConsoleHandler handler);
    static const ConsoleHandler* FindCall(std::string_view name);
};

// A handler for a command or operation that takes no words: any word after its name is refused.
ConsoleHandler NoArguments(std::function<ConsoleReply()> run);

// Runs one line; returns the printed line, or an empty string for blank and comment lines.
std::string RunConsoleLine(std::string_view line);
// Game start-up, then the read–answer loop until end of input or `quit`. Returns the exit status.
int RunConsole(const ConsoleOptions& options, std::istream& in, std::ostream& out);
// Loads every table, template and layout and resolves what they name; prints the first problem.
int CheckData(std::ostream& err);

}  // namespace gs
