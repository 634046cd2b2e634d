/*
 * Reads a cloud save's XML in two separate ways. For a restore, CheckCloudStore collects the
 * entries without touching the preference store, and ApplyCloudStore then writes what was
 * collected. For the panel, ReadCloudSummary picks four values out of the file and
 * ReadLocalSummary takes the same four from the local store. A caller has to look at `refused`
 * before applying, because ApplyCloudStore repeats none of the checks.
 */
#include "online/CloudStoreFile.h"

#include <array>
#include <pugixml.hpp>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsText.h"
#include "engine/util/NumberFormat.h"
#include "online/Plausibility.h"

namespace gs::online {
namespace {

constexpr std::array<std::string_view, 4> kKeptLocally = {"DOWNLOAD_NEXT_TIME", "LastTimeStamp",
                                                          "UPLOAD_NEXT_TIME", "save02"};
constexpr const char* kGemTotal = "GEM_TOTAL";

std::string Attribute(const pugi::xml_node& node, const char* name) {
    // pugixml gives an empty string for an attribute that is not there, so a child without a name
    // ends up with an empty key.
    return DecodePrefText(node.attribute(name).value());
}

bool Parse(pugi::xml_document& document, std::string_view xml, std::string& problem) {
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        problem = "the file is not XML (" + std::string(parsed.description()) + " at byte " +
                  std::to_string(parsed.offset) + ")";
        return false;
    }
    // Well-formed XML with another root is refused as well.
    if (!document.child("map")) {
        problem = "the file has no map";
        return false;
    }
    return true;
}

// Adds the entry a child element gives, if any; false when it refuses the file.
bool TakeEntry(const pugi::xml_node& child, CloudStoreCheck& check) {
    const std::string element = child.name();
    const std::string key = Attribute(child, "name");
    // The skip list is consulted before the element's type and value, so a listed key is set aside
    // even when its value could not be read.
    if (KeptLocally(key)) {
        check.kept.push_back(key);
        return true;
    }
    if (key.empty()) return true;
    if (element == "int") {
        const std::optional<int> value = ParseInt(Attribute(child, "value"));
        if (!value) return true;
        // Only the gem total can refuse a file here; other int entries are taken whatever their
        // size.
        if (key == kGemTotal && !PlausibleGems(*value)) {
            check.implausible = true;
            check.refused = "the gem total " + std::to_string(*value) + " is not plausible";
            return false;
        }
        check.entries.push_back({key, *value});
    } else if (element == "string") {
        check.entries.push_back({key, DecodePrefText(child.text().get())});
    }
    return true;
}

int IntEntry(const pugi::xml_node& map, std::string_view key) {
    for (const pugi::xml_node& child : map.children()) {
        // The first child with the key decides, and an unreadable value counts as 0 without
        // looking further.
        if (Attribute(child, "name") == key) return ParseInt(Attribute(child, "value")).value_or(0);
    }
    return 0;
}

std::string TextEntry(const pugi::xml_node& map, std::string_view key) {
    for (const pugi::xml_node& child : map.children()) {
        if (Attribute(child, "name") == key) return DecodePrefText(child.text().get());
    }
    return "";
}

}  // namespace

bool KeptLocally(std::string_view key) {
    for (std::string_view kept : kKeptLocally) {
        if (kept == key) return true;
    }
    return false;
}

CloudStoreCheck CheckCloudStore(std::string_view xml) {
    CloudStoreCheck check;
    pugi::xml_document document;
    // Parse writes its message straight into `refused`, so a file that cannot be read comes back
    // already marked as refused.
    if (!Parse(document, xml, check.refused)) return check;
    for (const pugi::xml_node& child : document.child("map").children()) {
        if (child.type() != pugi::node_element) continue;
        if (!TakeEntry(child, check)) break;
    }
    // The entries read before the refusing one are dropped too, so a refused file never leaves a
    // partial list to apply. The skipped keys stay in `kept`.
    if (!check.refused.empty()) check.entries.clear();
    return check;
}

void ApplyCloudStore(const std::vector<CloudStoreEntry>& entries) {
    // Entries are written in document order, so when a key occurs twice the later value stays.
    for (const CloudStoreEntry& entry : entries) {
        if (const int* number = std::get_if<int>(&entry.value)) {
            PlayerPrefs::SetInt(entry.key, *number);
        } else {
            PlayerPrefs::SetString(entry.key, std::get<std::string>(entry.value));
        }
    }
    PlayerPrefs::Save();
}

StoreSummary ReadCloudSummary(std::string_view xml) {
    pugi::xml_document document;
    std::string problem;
    if (!Parse(document, xml, problem)) return {};
    const pugi::xml_node map = document.child("map");
    // The values are taken without the plausibility check, so a file that a restore would refuse
    // can still be summarized.
    return {IntEntry(map, "dollar"), IntEntry(map, kGemTotal), TextEntry(map, "GOLD_TOTAL"),
            IntEntry(map, "TOTAL_METAL")};
}

StoreSummary ReadLocalSummary() {
    return {PlayerPrefs::GetInt("dollar", 0), PlayerPrefs::GetInt(kGemTotal, 0),
            PlayerPrefs::GetString("GOLD_TOTAL", ""), PlayerPrefs::GetInt("TOTAL_METAL", 0)};
}

}  // namespace gs::online
