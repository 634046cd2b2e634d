/*
 * Turns a typed number into the start of a random stream. Both commands share ReseedFromArgument,
 * which checks the argument and calls the command's own lambda only once the number is valid, so a
 * rejected line leaves the streams untouched.
 */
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

// Reads the command's one whole-number argument and hands it to `reseed`.
template <class Reseed>
ConsoleReply ReseedFromArgument(const ConsoleArgs& args, const char* usage, Reseed reseed) {
    if (args.words.size() != 1) return ConsoleReply::Err(usage);
    uint64_t seed = 0;
    const std::string& text = args.words[0];
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // Both checks are needed: an empty, signed or over-large number sets ec, while "12x" parses as
    // 12 and is caught because end stops at the x.
    if (ec != std::errc() || end != text.data() + text.size()) {
        return ConsoleReply::Err("'" + text + "' is not a whole number");
    }
    reseed(seed);
    return ConsoleReply::Ok();
}

ConsoleReply Seed(const ConsoleArgs& args) {
    return ReseedFromArgument(args, "usage: seed N", [](uint64_t seed) {
        Random::Game().Seed(seed);
        const World* world = World::Current();
        // A battle rolls from its own stream, so it is reseeded as well; with no world or no
        // battle only the shared game stream changes.
        if (BattleContext* battle = world != nullptr ? BattleContext::Find(*world) : nullptr) {
            battle->GameRandom().Seed(seed);
        }
    });
}

ConsoleReply LooksSeed(const ConsoleArgs& args) {
    return ReseedFromArgument(args, "usage: looks-seed N",
                              [](uint64_t seed) { Random::Looks().Seed(seed); });
}

}  // namespace

void RegisterSeedCommands() {
    ConsoleCommands::Register("seed", Seed);
    ConsoleCommands::Register("looks-seed", LooksSeed);
}

}  // namespace gs
