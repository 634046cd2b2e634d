/*
 * Flips a toggle on a click and keeps its group exclusive by searching one static list, which
 * Awake joins and OnDestroy leaves. Set decides whether a change is allowed, stores it, turns the
 * rest of the group off and then announces it: objects are shown or hidden first, then onChange
 * runs, then the named message goes out. The searches also compare worlds, so equal group numbers
 * in two worlds do not affect each other.
 */
#include "engine/ui/UIToggle.h"

#include <algorithm>

#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiNotify.h"

namespace gs {
namespace {

// Every toggle that has woken and is not destroyed, active or not: a hidden tab still counts.
std::vector<UIToggle*>& Toggles() {
    static std::vector<UIToggle*> toggles;
    return toggles;
}

}  // namespace

void UIToggle::Fields(FieldVisitor& fields) {
    fields("value", value_)("group", group_)("optionCanBeNone", optionCanBeNone_)("interactable",
                                                                                  interactable_);
    fields("checkmark", checkmark_)("activate", activate_)("notifyTarget", notifyTarget_)(
        "onChange", onChangeMessage_);
}

void UIToggle::Awake() {
    Toggles().push_back(this);
    // A toggle laid out as on wins over those already awake, so of several in a group the last to
    // wake stays on. The ones it turns off announce that; this one only shows its state.
    if (value_) TurnOthersOff();
    ShowState();
}

void UIToggle::OnDestroy() { std::erase(Toggles(), this); }

UIToggle* UIToggle::ActiveOf(const World& world, int group) {
    for (UIToggle* toggle : Toggles()) {
        if (toggle->group_ == group && toggle->value_ && &toggle->GetWorld() == &world)
            return toggle;
    }
    return nullptr;
}

bool UIToggle::Set(bool on) {
    if (on == value_) return true;
    // With group 3, no other toggle on and optionCanBeNone_ off, Set(false) stops here and value_
    // stays true. Group 0 is never refused.
    if (!on && group_ != 0 && !optionCanBeNone_ && !AnotherOnInGroup()) return false;
    // Stored before the others are turned off, so this toggle already reads as on when their
    // listeners run.
    value_ = on;
    if (on) TurnOthersOff();
    Announce();
    return true;
}

void UIToggle::OnClick(const PointerEvent&) { Set(!value_); }

bool UIToggle::AnotherOnInGroup() const {
    return std::any_of(Toggles().begin(), Toggles().end(), [this](const UIToggle* other) {
        return other != this && other->group_ == group_ && other->value_ &&
               &other->GetWorld() == &GetWorld();
    });
}

void UIToggle::TurnOthersOff() {
    if (group_ == 0) return;
    // Collected first: turning a toggle off runs screen code that may wake or destroy others.
    std::vector<ComponentRef<UIToggle>> others;
    for (UIToggle* other : Toggles()) {
        if (other != this && other->group_ == group_ && other->value_ &&
            &other->GetWorld() == &GetWorld()) {
            others.emplace_back(other);
        }
    }
    for (const auto& other : others) {
        if (UIToggle* toggle = other.Get()) {
            toggle->value_ = false;
            toggle->Announce();
        }
    }
}

void UIToggle::Announce() {
    ShowState();
    onChange.Invoke(value_);
    SendUiMessage(Owner(), notifyTarget_, onChangeMessage_, MessageArg(value_));
}

void UIToggle::ShowState() {
    if (GameObject* mark = checkmark_.Get()) mark->SetActive(value_);
    for (const ObjectRef& page : activate_) {
        if (GameObject* object = page.Get()) object->SetActive(value_);
    }
}

}  // namespace gs
