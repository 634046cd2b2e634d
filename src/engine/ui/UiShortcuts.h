#pragma once
// Keys that press widgets: a component implementing UIShortcutTarget names the action its
// object answers to ("seal", "skill1"), and a key bound to that action taps the object as a
// finger would (so a disabled button stays disabled). An action that cycles (the menu tabs) taps
// the toggle after the one that is on.
#include <string_view>

namespace gs {

class GameObject;

class UIShortcutTarget {
  public:
    virtual ~UIShortcutTarget() = default;
    virtual std::string_view ShortcutAction() const = 0;
    virtual bool ShortcutCycles() const { return false; }
};

// Taps the object of `action` among the active objects under `root`: the last one in scene
// order (the one drawn on top), or for a cycling action the toggle after the one that is on (the
// first when none is). False when no object answers or the tap was refused.
bool RunShortcut(GameObject& root, std::string_view action);

}  // namespace gs
