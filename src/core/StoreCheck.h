#pragma once
// What a whole preference store must hold before it may replace the game's own (an imported
// save, a backup restored): every key with the type the game gives it, and a save record that
// reads.
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsXml.h"

namespace gs {

// "int", "float" or "string": the type the game stores under `key`. Keys the game names are
// looked up in its key table; the kept copies of an unreadable record ("save04_bad", …) are
// strings; any other key is a redeemed gift code or a taken mail's id, which are ints.
std::string_view ExpectedPrefType(std::string_view key);

// The first problem of `values` (a key of the wrong type, or a save record that does not read),
// as one line naming the key; nullopt when the store can be taken as it is.
std::optional<std::string> FindStoreProblem(const PrefMap& values);

// The same for the store's XML document, which must first read as one.
std::optional<std::string> FindStoreXmlProblem(std::string_view xml);

}  // namespace gs
