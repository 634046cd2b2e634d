#pragma once
// Settings are declared once, with default, limits and description, in content/settings.toml;
// a user file (settings.toml in the data folder) may override values within the limits.
//
// A declaration is a table with type ("int", "float", "bool" or "string"), default, optional
// min and max (int and float only) and description:
//     [display.frame_rate]
//     type = "int"
//     default = 30
//     min = 30
//     max = 60
//     description = "Target frames per second of the window."
// The override file holds plain values by full name: "display.frame_rate" = 60 (a dotted key or a
// [display] table naming the same setting works too).
// Safe to read from any thread; Load and Set replace values under a lock.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gs {

class Settings {
  public:
    // Loads the declarations (defaults) and then the overrides; a missing override file is fine.
    // Throws std::runtime_error naming the file, line and key on a bad declaration or override;
    // the settings loaded before stay as they were.
    static void Load(const std::string& declarationsFile, const std::string& overridesFile);
    // Reading a key that is not declared throws std::out_of_range naming the key; reading a
    // setting as another type than its declared one throws std::invalid_argument.
    static int64_t Int(std::string_view key);
    static double Float(std::string_view key);
    static bool Bool(std::string_view key);
    static std::string String(std::string_view key);
    // For tests and the console: change a value at run time (checked against its limits).
    // The value is text ("60", "0.5", "true", any text for a string). An undeclared key throws
    // std::out_of_range; a value of the wrong form or outside the limits std::invalid_argument.
    static void Set(std::string_view key, std::string_view value);
    // Every declared key, sorted.
    static std::vector<std::string> Keys();
};

}  // namespace gs
