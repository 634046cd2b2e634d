#pragma once
// Where content and user data live. Content is found by resource path ("DataBase/tower",
// "Prefabs/Unit/unit0") under the content root; user data (prefs, settings overrides) in the data
// dir.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace gs {

class ContentPaths {
  public:
    // Default: <prefix>/share/gildedspires when the program runs as <prefix>/bin/… of an
    // installation holding it, else the source tree's content folder; --content overrides.
    static void SetContentRoot(std::string root);
    static const std::string& ContentRoot();
    // Default: $XDG_DATA_HOME/gildedspires (or ~/.local/share/gildedspires); --data-dir overrides.
    static void SetDataDir(std::string dir);
    static const std::string& DataDir();
    // The file for a resource path, trying the given extensions in order; nullopt when none exists.
    static std::optional<std::string> Find(std::string_view resourcePath,
                                           std::initializer_list<std::string_view> extensions);
    // A text resource (".csv", ".txt", ".json" tried in that order); nullopt when it does not
    // exist.
    static std::optional<std::string> ReadText(std::string_view resourcePath);
};

}  // namespace gs
