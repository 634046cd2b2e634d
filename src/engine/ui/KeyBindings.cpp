/*
 * Looks bindings up in the settings in both directions, reading them afresh on each call.
 * ActionForKey yields the action name that RunKeyAction takes.
 */
#include "engine/ui/KeyBindings.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/World.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UiShortcuts.h"
#include "engine/util/Application.h"
#include "engine/util/Settings.h"

namespace gs {
namespace {

constexpr std::string_view kPrefix = "keys.";

bool SameKeyName(std::string_view a, std::string_view b) {
    // The casts are needed because std::tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::optional<std::string> ActionForKey(std::string_view keyName) {
    // An action whose setting is blank would otherwise match an empty name.
    if (keyName.empty()) return std::nullopt;
    for (const std::string& setting : Settings::Keys()) {
        if (!setting.starts_with(kPrefix)) continue;
        // "keys.back" yields "back"; if two actions share a key, the first one listed wins.
        if (SameKeyName(Settings::String(setting), keyName)) return setting.substr(kPrefix.size());
    }
    return std::nullopt;
}

std::string KeyForAction(std::string_view action) {
    const std::string setting = std::string(kPrefix) + std::string(action);
    const std::vector<std::string> keys = Settings::Keys();
    if (std::find(keys.begin(), keys.end(), setting) == keys.end()) return "";
    return Settings::String(setting);
}

bool RunKeyAction(World& world, std::string_view action) {
    // Handled before the root lookup, so it works in a world without UI.
    if (action == "fullscreen") {
        Application::SetFullscreen(!Application::Fullscreen());
        return true;
    }
    UIRoot* root = UIRoot::Find(world);
    if (root == nullptr) return false;
    UIEventSystem& events = root->Events();
    // Comes before the WantsText check, so a focused text field can receive Back itself.
    if (action == "back") return events.Key(UiKey::Back);
    if (events.WantsText()) return false;
    return RunShortcut(root->Owner(), action);
}

}  // namespace gs
