/*
 * Decides whether a whole preference store can replace the current one. XML is parsed into a map,
 * each key's held type is compared with the expected one, and then the save record itself is
 * tried. The first problem stops the check and comes back as text; the checks change nothing in
 * the map.
 */
#include "core/StoreCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

#include "core/CCommon.h"

namespace gs {
namespace {

struct KeyType {
    std::string_view key;
    std::string_view type;
};

// Every named key of the game's store and its type.
constexpr std::array<KeyType, 47> kKeyTypes = {{
    {"save02", "string"},
    {"save04", "string"},
    {"GOLD_TOTAL", "string"},
    {"GEM_TOTAL", "int"},
    {"TOTAL_METAL", "int"},
    {"INFINITY_LEVEL", "int"},
    {"BETTER_1", "int"},
    {"BETTER_2", "int"},
    {"BETTER_3", "int"},
    {"BETTER_4", "int"},
    {"BETTER_5", "int"},
    {"BETTER_6", "int"},
    {"BETTER_7", "int"},
    {"BETTER_8", "int"},
    {"BETTER_9", "int"},
    {"BETTER_10", "int"},
    {"SHEN_XIANG_1", "int"},
    {"SHEN_XIANG_2", "int"},
    {"SHEN_XIANG_3", "int"},
    {"SHEN_XIANG_4", "int"},
    {"SHEN_XIANG_5", "int"},
    {"SHEN_XIANG_6", "int"},
    {"SHEN_XIANG_7", "int"},
    {"SHEN_XIANG_8", "int"},
    {"ZHUFUZHI", "int"},
    {"ONLINE_REWARD_TIME", "string"},
    {"ONLINE_REWARD1", "int"},
    {"ONLINE_REWARD2", "int"},
    {"ONLINE_REWARD3", "int"},
    {"ONLINE_REWARD4", "int"},
    {"ONLINE_REWARD5", "int"},
    {"LAST_LOGIN", "string"},
    {"LastTimeStamp", "string"},
    {"AD_LIMIT", "int"},
    {"FREE_GEM_LIMIT2", "int"},
    {"dollar", "int"},
    {"AUTO_SEAL", "int"},
    {"language", "int"},
    {"sound", "int"},
    {"HIGH_SCORE", "int"},
    {"MAX_FLOOR", "int"},
    {"DOWNLOAD_NEXT_TIME", "string"},
    {"UPLOAD_NEXT_TIME", "string"},
    {"AGREE_PRIVACY", "int"},
    {"uuid", "string"},
    {"ACHIEVEMENTS", "string"},
    {"NUMBER_NOTATION", "int"},
}};

// Matched as prefixes, so whatever follows them in the key is accepted as well.
constexpr std::array<std::string_view, 2> kKeptRecordPrefixes = {"save04_bad", "save02_bad"};

std::string_view TypeName(const PrefValue& value) {
    // Indexed by the variant's position, so the names must keep the order of PrefValue's
    // alternatives.
    static constexpr std::array<std::string_view, 3> kNames = {"int", "float", "string"};
    return kNames[value.index()];
}

// A missing key and a value of another type both come back as an empty string, leaving the
// judgement to the record check.
std::string StringOrEmpty(const PrefMap& values, std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return "";
    const std::string* text = std::get_if<std::string>(&found->second);
    return text != nullptr ? *text : "";
}

}  // namespace

std::string_view ExpectedPrefType(std::string_view key) {
    for (const KeyType& known : kKeyTypes) {
        // Exact matches come first: "save04" is found here, while "save04_bad1" goes on to the
        // prefixes.
        if (known.key == key) return known.type;
    }
    for (std::string_view prefix : kKeptRecordPrefixes) {
        if (key.starts_with(prefix)) return "string";
    }
    // Unknown keys must hold an int, so an unlisted key with a string makes the store fail. No
    // path here returns "float", so a float value is refused under any key.
    return "int";
}

std::optional<std::string> FindStoreProblem(const PrefMap& values) {
    std::vector<std::string_view> keys;
    keys.reserve(values.size());
    for (const auto& entry : values) keys.push_back(entry.first);
    // Sorted so that the same store reports the same first problem, whatever order the map yields.
    // The views point at the map's own keys, which stay put because the map is not changed.
    std::sort(keys.begin(), keys.end());
    for (std::string_view key : keys) {
        const std::string_view held = TypeName(values.find(key)->second);
        const std::string_view expected = ExpectedPrefType(key);
        if (held != expected) {
            return fmt::format("key \"{}\" holds a {}, the game keeps a {} there", key, held,
                               expected);
        }
    }
    // Comes after the type check, so a "save04" of the wrong type is reported as such and does not
    // pass for a missing record.
    const std::optional<std::string> record = CCommon::FindRecordProblem(
        StringOrEmpty(values, "save04"), StringOrEmpty(values, CCommon::saveFile));
    if (record) return "the save record " + *record;
    return std::nullopt;
}

std::optional<std::string> FindStoreXmlProblem(std::string_view xml) {
    try {
        // Only a document that fails to parse throws PrefsXmlError and is reworded below; problems
        // found in a parsed store are returned as they are.
        return FindStoreProblem(ReadPrefsXml(xml));
    } catch (const PrefsXmlError& error) {
        return std::string("not the store's XML: ") + error.what();
    }
}

}  // namespace gs
