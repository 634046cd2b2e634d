// press and text: screens driven by scene path, as QA taps them.
#include "console/CommandGroups.h"
#include "console/Console.h"
#include "console/ConsoleWorld.h"
#include "engine/ui/UiCommands.h"

namespace gs {
namespace {

// The result's text serves both ways: the answer on success, the error message on failure.
ConsoleReply FromUi(const UiCommandResult& result) {
    return result.ok ? ConsoleReply::Ok(result.text) : ConsoleReply::Err(result.text);
}

}  // namespace

// Both commands take args.rest as the path and ask for the console's world at each call, so no
// world is held between commands.
void RegisterUiConsoleCommands() {
    ConsoleCommands::Register("press", [](const ConsoleArgs& args) {
        if (args.rest.empty()) return ConsoleReply::Err("usage: press PATH");
        return FromUi(PressAtPath(ConsoleWorld(), args.rest));
    });
    ConsoleCommands::Register("text", [](const ConsoleArgs& args) {
        if (args.rest.empty()) return ConsoleReply::Err("usage: text PATH");
        return FromUi(LabelTextAtPath(ConsoleWorld(), args.rest));
    });
}

}  // namespace gs
