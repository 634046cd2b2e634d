#include "console/SeedCommand.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "battle/BattleContext.h"
#include "console/Console.h"
#include "engine/scene/World.h"
#include "engine/util/Random.h"

namespace gs {
namespace {

ConsoleReply Seed(const ConsoleArgs& args) {
    if (args.words.size() != 1) return ConsoleReply::Err("usage: seed N");
    uint64_t seed = 0;
    const std::string& text = args.words[0];
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return ConsoleReply::Err("'" + text + "' is not a whole number");
    }
    Random::Game().Seed(seed);
    const World* world = World::Current();
    if (BattleContext* battle = world != nullptr ? BattleContext::Find(*world) : nullptr) {
        battle->GameRandom().Seed(seed);
    }
    return ConsoleReply::Ok();
}

}  // namespace

void RegisterSeedCommand() { ConsoleCommands::Register("seed", Seed); }

}  // namespace gs
