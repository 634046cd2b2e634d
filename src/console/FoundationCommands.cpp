// The console commands that need only the engine layer.
#include "console/CommandGroups.h"
#include "console/Console.h"
#include "console/JsonText.h"
#include "console/LineWords.h"
#include "console/NumberCommands.h"
#include "console/PrefCommands.h"
#include "engine/util/Log.h"
#include "engine/util/Rijndael.h"

namespace gs {
namespace {

ConsoleReply AesCommand(const ConsoleArgs& args) {
    // The word count is tested first, so words[0] is read just when it exists.
    if (args.words.size() < 3 || (args.words[0] != "encrypt" && args.words[0] != "decrypt")) {
        return ConsoleReply::Err("usage: aes encrypt|decrypt KEY IV TEXT");
    }
    const std::string& key = args.words[1];
    const std::string& iv = args.words[2];
    // TEXT is cut from the raw line instead of being joined from words, so runs of spaces inside
    // it survive: "encrypt k v a  b" loses encrypt, k and v and leaves "a  b". With just three
    // words TEXT is empty, which the count check above lets through.
    std::string text = RestAfterWords(args.rest, 3);
    if (args.words[0] == "encrypt") return ConsoleReply::Ok(EncryptText(key, iv, text));
    return ConsoleReply::Ok(DecryptText(key, iv, text));
}

ConsoleReply LogCommand() { return ConsoleReply::Ok(ToJsonText(Log::Take())); }

}  // namespace

void RegisterFoundationCommands() {
    ConsoleCommands::Register("pref", PrefCommand);
    ConsoleCommands::Register("dec", DecCommand);
    ConsoleCommands::Register("fmt", FmtCommand);
    ConsoleCommands::Register("aes", AesCommand);
    ConsoleCommands::Register("log", NoArguments(LogCommand));
}

}  // namespace gs
