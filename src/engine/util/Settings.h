#pragma once
// Settings are declared once, with default, limits and description, in content/settings.toml;
// a user file (settings.toml in the data folder) may override values within the limits.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gs {

class Settings {
public:
    // Loads the declarations (defaults) and then the overrides; a missing override file is fine.
    // Throws std::runtime_error naming the file, line and key on a bad declaration or override.
    static void Load(const std::string& declarationsFile, const std::string& overridesFile);
    // Reading a key that is not declared throws std::out_of_range naming the key.
    static int64_t Int(std::string_view key);
    static double Float(std::string_view key);
    static bool Bool(std::string_view key);
    static std::string String(std::string_view key);
    // For tests and the console: change a value at run time (checked against its limits).
    static void Set(std::string_view key, std::string_view value);
    static std::vector<std::string> Keys();
};

}  // namespace gs
