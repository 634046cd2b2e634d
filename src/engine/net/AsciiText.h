#pragma once
// Locale-free text helpers for protocol text (header names, date words).
#include <string_view>

namespace gs {

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
// Without leading and trailing spaces, tabs and line breaks.
std::string_view TrimBlanks(std::string_view text);

}  // namespace gs
