// The console commands that need only the engine layer.
#include <charconv>

#include "console/CommandGroups.h"
#include "console/Console.h"
#include "console/JsonText.h"
#include "console/LineWords.h"
#include "console/NumberCommands.h"
#include "console/PrefCommands.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "engine/util/Rijndael.h"

namespace gs {
namespace {

// Reseeds one random stream from the command's one whole-number argument.
ConsoleReply Reseed(const ConsoleArgs& args, Random& stream, const char* usage) {
    if (args.words.size() != 1) return ConsoleReply::Err(usage);
    uint64_t seed = 0;
    const std::string& text = args.words[0];
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return ConsoleReply::Err("'" + text + "' is not a whole number");
    }
    stream.Seed(seed);
    return ConsoleReply::Ok();
}

ConsoleReply SeedCommand(const ConsoleArgs& args) {
    return Reseed(args, Random::Game(), "usage: seed N");
}

ConsoleReply LooksSeedCommand(const ConsoleArgs& args) {
    return Reseed(args, Random::Looks(), "usage: looks-seed N");
}

ConsoleReply AesCommand(const ConsoleArgs& args) {
    if (args.words.size() < 3 || (args.words[0] != "encrypt" && args.words[0] != "decrypt")) {
        return ConsoleReply::Err("usage: aes encrypt|decrypt KEY IV TEXT");
    }
    const std::string& key = args.words[1];
    const std::string& iv = args.words[2];
    std::string text = RestAfterWords(args.rest, 3);
    if (args.words[0] == "encrypt") return ConsoleReply::Ok(EncryptText(key, iv, text));
    return ConsoleReply::Ok(DecryptText(key, iv, text));
}

ConsoleReply LogCommand(const ConsoleArgs&) { return ConsoleReply::Ok(ToJsonText(Log::Take())); }

}  // namespace

void RegisterFoundationCommands() {
    ConsoleCommands::Register("seed", SeedCommand);
    ConsoleCommands::Register("looks-seed", LooksSeedCommand);
    ConsoleCommands::Register("pref", PrefCommand);
    ConsoleCommands::Register("dec", DecCommand);
    ConsoleCommands::Register("fmt", FmtCommand);
    ConsoleCommands::Register("aes", AesCommand);
    ConsoleCommands::Register("log", LogCommand);
}

}  // namespace gs
