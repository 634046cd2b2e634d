#pragma once
// UIToggle: a check box, or one tab of a tab group. A tap flips it. Toggles of the same group
// number (0: none) in one world are exclusive: turning one on turns the others off, and unless
// optionCanBeNone is set the last one on cannot be turned off, so a tab bar always has one tab.
// The "checkmark" object and every "activate" object (the tab's page) are shown exactly while it
// is on. A change runs onChange (code) and sends the layout's "onChange" message with the new
// value (a bool) to "notifyTarget" (its own object when none is named).
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UIPointerHandler.h"
#include "engine/ui/UiCallbacks.h"

namespace gs {

class UIToggle : public Component, public UIPointerHandler {
  public:
    UiCallbacks<bool> onChange;

    void Fields(FieldVisitor& fields) override;

    bool Value() const { return value_; }
    // Turns it on or off (refused, returning false, when that would leave its group with none on).
    bool Set(bool on);
    int Group() const { return group_; }
    // The toggle of the group that is on in this world, or nullptr.
    static UIToggle* ActiveOf(const World& world, int group);

    bool Interactable() const override { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    void OnClick(const PointerEvent& event) override;
    bool Clickable() const override { return true; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    bool AnotherOnInGroup() const;
    void TurnOthersOff();
    // Shows the new state and tells the listeners.
    void Announce();
    void ShowState();

    bool value_ = false;
    int group_ = 0;
    bool optionCanBeNone_ = false;
    bool interactable_ = true;
    ObjectRef checkmark_;
    std::vector<ObjectRef> activate_;
    ObjectRef notifyTarget_;
    std::string onChangeMessage_;
};

}  // namespace gs
