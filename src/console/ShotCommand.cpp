// `shot FILE`: the current frame as a PNG (the console must run with --offscreen).
#include <memory>

#include "console/CommandGroups.h"
#include "console/Console.h"
#include "console/GameBoot.h"
#include "console/Screenshotter.h"

namespace gs {
namespace {

std::unique_ptr<Screenshotter>& Shots() {
    static std::unique_ptr<Screenshotter> shots;
    return shots;
}

}  // namespace

void EnableConsoleShots() { Shots() = std::make_unique<Screenshotter>(); }

void RegisterShotCommand() {
    ConsoleCommands::Register("shot", [](const ConsoleArgs& args) {
        if (args.rest.empty()) return ConsoleReply::Err("usage: shot FILE");
        if (!Shots()) return ConsoleReply::Err("shots need the console started with --offscreen");
        Shots()->Take(BootedWorld(), args.rest);
        return ConsoleReply::Ok();
    });
}

}  // namespace gs
