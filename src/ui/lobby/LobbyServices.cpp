/*
 * Keeps one replaceable callback per lobby service in a fixed array indexed by the enum value;
 * Provide fills a slot, and Run calls it or logs the service's name when the slot is empty.
 */
#include "ui/lobby/LobbyServices.h"

#include <array>
#include <string>
#include <utility>

#include "engine/util/Log.h"

namespace gs {
namespace {

constexpr size_t kServiceCount = static_cast<size_t>(LobbyService::Count);

std::array<LobbyServices::Action, kServiceCount>& Actions() {
    static std::array<LobbyServices::Action, kServiceCount> actions;
    return actions;
}

LobbyServices::Action& ActionOf(LobbyService service) {
    return Actions().at(static_cast<size_t>(service));
}

}  // namespace

void LobbyServices::Provide(LobbyService service, Action action) {
    // Replaces any earlier action; passing an empty one makes Run report the service as
    // unavailable.
    ActionOf(service) = std::move(action);
}

bool LobbyServices::Run(LobbyService service) {
    const Action action = ActionOf(service);  // a copy: the service may replace itself
    if (!action) {
        Log::Write(std::string(Name(service)) + " is not available yet");
        return false;
    }
    action();
    return true;
}

std::string_view LobbyServices::Name(LobbyService service) {
    // Listed in the order of the enum values; at() throws for Count or beyond.
    constexpr std::array<std::string_view, kServiceCount> names = {
        "The game-service sign-in",
        "The leaderboard",
        "The achievement list",
    };
    return names.at(static_cast<size_t>(service));
}

}  // namespace gs
