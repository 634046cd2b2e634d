// `pref get|set|del|keys|export|import`: the preference store as QA sees it.
#include "console/PrefCommands.h"

#include <exception>
#include <fstream>
#include <istream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "console/Console.h"
#include "console/JsonText.h"
#include "console/LineWords.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Log.h"
#include "engine/util/NumberFormat.h"
#include "engine/util/Settings.h"

namespace gs {
namespace {

// The stored type picks the getter, and a type other than int or float is read as a string. An
// absent key is a successful reply of "null", not an error.
ConsoleReply PrefGet(const ConsoleArgs& args) {
    if (args.words.size() != 2) return ConsoleReply::Err("usage: pref get KEY");
    const std::string& key = args.words[1];
    auto type = PlayerPrefs::TypeOf(key);
    if (!type) return ConsoleReply::Ok("null");
    if (*type == "int") return ConsoleReply::Ok(std::to_string(PlayerPrefs::GetInt(key)));
    if (*type == "float") return ConsoleReply::Ok(FloatToString(PlayerPrefs::GetFloat(key)));
    return ConsoleReply::Ok(PlayerPrefs::GetString(key));
}

// A number that does not parse, or an unknown type, returns before the store is changed or saved.
ConsoleReply PrefSet(const ConsoleArgs& args) {
    if (args.words.size() < 3) return ConsoleReply::Err("usage: pref set KEY TYPE VALUE");
    const std::string& key = args.words[1];
    const std::string& type = args.words[2];
    // Skips three words, since the line still begins with the verb: set, KEY and TYPE. A string
    // value can therefore contain spaces: `pref set name string a b` stores "a b".
    std::string value = RestAfterWords(args.rest, 3);
    if (type == "int") {
        auto parsed = ParseInt(value);
        if (!parsed) return ConsoleReply::Err("'" + value + "' is not an int");
        PlayerPrefs::SetInt(key, *parsed);
    } else if (type == "float") {
        auto parsed = ParseFloat(value);
        if (!parsed) return ConsoleReply::Err("'" + value + "' is not a float");
        PlayerPrefs::SetFloat(key, *parsed);
    } else if (type == "string") {
        PlayerPrefs::SetString(key, value);
    } else {
        return ConsoleReply::Err("type must be int, float or string");
    }
    // Each change is saved at once, and the reply reports whether that write succeeded.
    return PlayerPrefs::Save() ? ConsoleReply::Ok()
                               : ConsoleReply::Err("the store could not be written");
}

// DeleteKey's outcome is not examined, so the reply depends on the save alone.
ConsoleReply PrefDel(const ConsoleArgs& args) {
    if (args.words.size() != 2) return ConsoleReply::Err("usage: pref del KEY");
    PlayerPrefs::DeleteKey(args.words[1]);
    return PlayerPrefs::Save() ? ConsoleReply::Ok()
                               : ConsoleReply::Err("the store could not be written");
}

ConsoleReply PrefKeys(const ConsoleArgs& args) {
    if (args.words.size() != 1) return ConsoleReply::Err("usage: pref keys");
    return ConsoleReply::Ok(ToJsonText(PlayerPrefs::Keys()));
}

ConsoleReply PrefExport(const ConsoleArgs& args) {
    if (args.words.size() != 1) return ConsoleReply::Err("usage: pref export");
    return ConsoleReply::Ok(PlayerPrefs::ExportXml());
}

// The file's text, or nothing when it holds more than `limit` bytes (a device such as /dev/zero
// never ends).
std::optional<std::string> ReadAtMost(std::istream& in, size_t limit) {
    // One byte more than allowed is requested, which tells a full file from an oversized one
    // without reading to the end. With a limit of 10 the buffer holds 11: a file of 10 bytes gives
    // 10 and passes, while a longer one gives 11 and is refused.
    std::string text(limit + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer leaves the stream in a failed state, so the byte count
    // decides and the stream state is not checked.
    const auto got = static_cast<size_t>(in.gcount());
    if (got > limit) return std::nullopt;
    text.resize(got);
    return text;
}

// The order matters: read the file within the limit, keep a copy of the current store, replace the
// store, then save. An unreadable or oversized file is turned away before the store is touched.
ConsoleReply PrefImport(const ConsoleArgs& args) {
    if (args.words.size() != 2) return ConsoleReply::Err("usage: pref import FILE");
    // Binary mode stops newline translation, so the limit counts the file's real bytes.
    std::ifstream in(args.words[1], std::ios::binary);
    if (!in) return ConsoleReply::Err("cannot read '" + args.words[1] + "'");
    const auto limit = static_cast<size_t>(Settings::Int("console.max_import_bytes"));
    const std::optional<std::string> text = ReadAtMost(in, limit);
    if (!text) {
        return ConsoleReply::Err("'" + args.words[1] + "' is larger than " + std::to_string(limit) +
                                 " bytes");
    }
    // The store being replaced is kept beside its file first, so an import never loses it.
    try {
        const std::string copy = PlayerPrefs::KeepCopy("before-import");
        // An empty name means there is no copy to report, and the import goes on.
        if (!copy.empty()) Log::Write("pref import: the store was kept as " + copy);
    } catch (const std::exception& e) {
        // Returning here leaves the current store in place, since ImportXml has not run yet.
        return ConsoleReply::Err(std::string("the store could not be kept aside: ") + e.what());
    }
    PlayerPrefs::ImportXml(*text);
    return PlayerPrefs::Save() ? ConsoleReply::Ok()
                               : ConsoleReply::Err("the store could not be written");
}

}  // namespace

// Finds the handler by the first word and passes the arguments on unshortened. Each handler
// therefore counts the verb as a word: `pref get KEY` has two. A missing or unknown verb falls
// through to the usage line.
ConsoleReply PrefCommand(const ConsoleArgs& args) {
    static const std::pair<const char*, ConsoleReply (*)(const ConsoleArgs&)> kVerbs[] = {
        {"get", PrefGet},   {"set", PrefSet},       {"del", PrefDel},
        {"keys", PrefKeys}, {"export", PrefExport}, {"import", PrefImport},
    };
    if (!args.words.empty()) {
        for (const auto& [verb, run] : kVerbs) {
            if (args.words[0] == verb) return run(args);
        }
    }
    return ConsoleReply::Err("usage: pref get|set|del|keys|export|import ...");
}

}  // namespace gs
