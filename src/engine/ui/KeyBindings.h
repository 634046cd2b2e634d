#pragma once
// Which key does what: settings "keys.<action>" name a key each ("S", "Tab", "F11", as SDL
// spells key names; compared without regard to case). Two actions belong to the platform:
// "back" (the device back key) and "fullscreen"; every other action presses the widget that
// answers to it (see UiShortcuts.h).
#include <optional>
#include <string>
#include <string_view>

namespace gs {

class World;

// The action bound to the key `keyName`; nullopt when none is.
std::optional<std::string> ActionForKey(std::string_view keyName);
// The key bound to `action` as the settings spell it; "" when the action has no key.
std::string KeyForAction(std::string_view action);

// Runs `action` in the world's UI: the back key, the full-screen switch, or a widget's press.
// A text field with the focus takes the keys, so widget actions do nothing meanwhile. True when
// something heard it.
bool RunKeyAction(World& world, std::string_view action);

}  // namespace gs
