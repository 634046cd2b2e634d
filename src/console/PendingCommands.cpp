/*
 * Gives `tap` a placeholder that answers with an error, unless a command of that name is already
 * registered.
 */
#include "console/CommandGroups.h"
#include "console/Console.h"

namespace gs {

void RegisterPendingCommands() {
    for (const char* name : {"tap"}) {
        if (ConsoleCommands::Find(name) != nullptr) continue;
        ConsoleCommands::Register(name, [](const ConsoleArgs&) {
            return ConsoleReply::Err("not available yet");
        });
    }
}

}  // namespace gs
