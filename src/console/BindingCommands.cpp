/*
 * Carries the console's get, set and call commands and the two tables behind them: resolvers,
 * which turn a path into a readable and perhaps writable field, and named calls. Other code fills
 * the tables through AddResolver and RegisterCall, and the commands search them each time they
 * run.
 */
#include <map>
#include <vector>

#include "console/CommandGroups.h"
#include "console/ComponentBindings.h"
#include "console/Console.h"
#include "console/LineWords.h"

namespace gs {
namespace {

std::vector<ConsoleBindings::Resolver>& Resolvers() {
    // Built on first use, so code that registers early never meets an unmade table.
    static std::vector<ConsoleBindings::Resolver> resolvers;
    return resolvers;
}

std::map<std::string, ConsoleHandler, std::less<>>& Calls() {
    static std::map<std::string, ConsoleHandler, std::less<>> calls;
    return calls;
}

ConsoleReply Get(const ConsoleArgs& args) {
    if (args.words.size() != 1) return ConsoleReply::Err("usage: get PATH");
    auto field = ConsoleBindings::Resolve(args.words[0]);
    if (!field) return ConsoleReply::Err("unknown path '" + args.words[0] + "'");
    return ConsoleReply::Ok(field->get());
}

ConsoleReply Set(const ConsoleArgs& args) {
    if (args.words.size() < 2) return ConsoleReply::Err("usage: set PATH VALUE");
    auto field = ConsoleBindings::Resolve(args.words[0]);
    if (!field) return ConsoleReply::Err("unknown path '" + args.words[0] + "'");
    if (!field->set) return ConsoleReply::Err("'" + args.words[0] + "' is read-only");
    // The value is the rest of the line and not just the second word, so it may hold spaces. An
    // empty answer from the setter means success.
    std::string problem = field->set(RestAfterWords(args.rest, 1));
    return problem.empty() ? ConsoleReply::Ok() : ConsoleReply::Err(problem);
}

ConsoleReply Call(const ConsoleArgs& args) {
    if (args.words.empty()) return ConsoleReply::Err("usage: call NAME [ARGS...]");
    const ConsoleHandler* handler = ConsoleBindings::FindCall(args.words[0]);
    // The handler sees its own arguments from index 0: "call CFloor.Seal 2" passes the single word
    // "2".
    ConsoleArgs callArgs{{args.words.begin() + 1, args.words.end()}, RestAfterWords(args.rest, 1)};
    // A registered call wins over a component operation of the same name.
    if (handler != nullptr) return (*handler)(callArgs);
    if (auto reply = CallComponentOperation(args.words[0], callArgs)) return *reply;
    return ConsoleReply::Err("unknown operation '" + args.words[0] + "'");
}

}  // namespace

void ConsoleBindings::AddResolver(Resolver resolver) { Resolvers().push_back(std::move(resolver)); }

std::optional<ConsoleField> ConsoleBindings::Resolve(std::string_view path) {
    // Resolvers are asked in the order they were added and the first field found wins.
    for (const Resolver& resolver : Resolvers()) {
        if (auto field = resolver(path)) return field;
    }
    return std::nullopt;
}

void ConsoleBindings::RegisterCall(std::string name, ConsoleHandler handler) {
    // Registering a name again replaces its handler.
    Calls()[std::move(name)] = std::move(handler);
}

// "Save" finds "CCommon.Save" and "GetText" finds "CDataBase.GetText": those two classes may be
// left out of the name.
const ConsoleHandler* ConsoleBindings::FindCall(std::string_view name) {
    auto& calls = Calls();
    // The full name is tried first, so the shorthand never hides an exact match.
    if (auto it = calls.find(name); it != calls.end()) return &it->second;
    for (std::string_view owner : {"CCommon.", "CDataBase."}) {
        if (auto it = calls.find(std::string(owner) + std::string(name)); it != calls.end()) {
            return &it->second;
        }
    }
    return nullptr;
}

void RegisterBindingCommands() {
    ConsoleCommands::Register("get", Get);
    ConsoleCommands::Register("set", Set);
    ConsoleCommands::Register("call", Call);
}

}  // namespace gs
