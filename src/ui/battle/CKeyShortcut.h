#pragma once
// A battle button a desktop key presses: it answers to the action of a `keys.*` setting (the
// seal button to "seal", the menu tabs to "tabs"), and while the pointer rests on it the shared
// tooltip window shows its caption and its key.
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/UIPointerHandler.h"
#include "engine/ui/UiShortcuts.h"

namespace gs {

class CKeyShortcut : public Component, public UIPointerHandler, public UIShortcutTarget {
  public:
    std::string action;   // the `keys.<action>` setting that names the key
    bool cycle = false;   // the key taps the next toggle of those sharing the action
    std::string titleId;  // text id of the tooltip's title (the button's caption)

    std::string_view ShortcutAction() const override { return action; }
    bool ShortcutCycles() const override { return cycle; }
    void OnHover(bool over) override;

    void Fields(FieldVisitor& fields) override;

  protected:
    void OnDisable() override;

  private:
    bool tipShown_ = false;
};

}  // namespace gs
