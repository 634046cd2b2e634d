/*
 * Looks up keys by name and lists the names from one table, so a name added there is both
 * recognised and listed.
 */
#include "engine/ui/UiKeyNames.h"

#include <array>
#include <utility>

namespace gs {
namespace {

// The array's size is written out, so it must grow with each added name.
constexpr std::array<std::pair<std::string_view, UiKey>, 8> kKeyNames{{
    {"back", UiKey::Back},
    {"enter", UiKey::Enter},
    {"backspace", UiKey::Backspace},
    {"delete", UiKey::Delete},
    {"left", UiKey::Left},
    {"right", UiKey::Right},
    {"home", UiKey::Home},
    {"end", UiKey::End},
}};

}  // namespace

// The match is exact and case-sensitive: "Back" gives no key.
std::optional<UiKey> UiKeyNamed(std::string_view name) {
    for (const auto& [keyName, key] : kKeyNames) {
        if (keyName == name) return key;
    }
    return std::nullopt;
}

std::string UiKeyNameList() {
    std::string names;
    for (const auto& entry : kKeyNames)
        names += (names.empty() ? "" : " ") + std::string(entry.first);
    return names;
}

}  // namespace gs
