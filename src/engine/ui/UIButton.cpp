/*
 * Turns pointer events and setter calls into one of four states and paints the target sprite to
 * match. The handlers change flags and then call UpdateLook, which derives the state and writes
 * the sprite name and colour. Awake has to run before any of this shows, because it finds the
 * target and records the base colour.
 */
#include "engine/ui/UIButton.h"

#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiColor.h"
#include "engine/ui/UiNotify.h"

namespace gs {

void UIButton::Fields(FieldVisitor& fields) {
    fields("target", target_)("normalSprite", sprites_[Index(State::Normal)]);
    fields("hoverSprite", sprites_[Index(State::Hover)])("pressedSprite",
                                                         sprites_[Index(State::Pressed)]);
    fields("disabledSprite", sprites_[Index(State::Disabled)]);
    fields("pressedTint", pressedTint_)("disabledTint", disabledTint_)("interactable",
                                                                       interactable_);
    fields("notifyTarget", notifyTarget_)("onClick", onClickMessage_);
}

void UIButton::Awake() {
    if (!target_) target_ = Owner().GetComponent<UISprite>();
    if (UISprite* sprite = target_.Get()) {
        // A colour given through SetDefaultColor before Awake wins over the sprite's own.
        if (!defaultColorSet_) defaultColor_ = sprite->color;
        // The sprite's initial image becomes the normal look, which states without an image fall
        // back to.
        if (sprites_[Index(State::Normal)].empty()) sprites_[Index(State::Normal)] = sprite->sprite;
    }
    awake_ = true;
    UpdateLook();
}

void UIButton::OnDisable() {
    // Clears both flags so the button does not come back looking held or hovered.
    pressed_ = false;
    hovered_ = false;
    UpdateLook();
}

void UIButton::SetInteractable(bool interactable) {
    if (interactable == interactable_) return;
    interactable_ = interactable;
    // Drops a held press, so enabling the button again does not bring back the pressed look.
    if (!interactable) pressed_ = false;
    UpdateLook();
}

UIButton::State UIButton::CurrentState() const {
    if (!interactable_) return State::Disabled;
    if (pressed_) return State::Pressed;
    return hovered_ ? State::Hover : State::Normal;
}

const std::string& UIButton::SpriteFor(State state) const {
    const std::string& own = sprites_[Index(state)];
    return own.empty() ? sprites_[Index(State::Normal)] : own;
}

void UIButton::SetSprite(State state, std::string name) {
    sprites_[Index(state)] = std::move(name);
    UpdateLook();
}

void UIButton::SetDefaultColor(Color color) {
    defaultColor_ = color;
    defaultColorSet_ = true;
    UpdateLook();
}

void UIButton::OnPointerDown(const PointerEvent&) {
    pressed_ = true;
    UpdateLook();
}

void UIButton::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    UpdateLook();
}

void UIButton::OnClick(const PointerEvent&) {
    onClick.Invoke();
    SendUiMessage(Owner(), notifyTarget_, onClickMessage_);
}

void UIButton::OnHover(bool over) {
    hovered_ = over;
    UpdateLook();
}

void UIButton::UpdateLook() {
    // Before Awake the target's own colour is not known yet; Awake applies the look.
    UISprite* sprite = awake_ ? target_.Get() : nullptr;
    if (sprite == nullptr) return;
    const State state = CurrentState();
    // With no name for the state or for Normal, the target keeps the image it has.
    if (const std::string& name = SpriteFor(state); !name.empty()) sprite->sprite = name;
    const Color tint = state == State::Pressed    ? pressedTint_
                       : state == State::Disabled ? disabledTint_
                                                  : Color{};
    // Starts from defaultColor_, not the sprite's current colour, so tints do not pile up: two
    // presses in a row both show 0.8 of it, not 0.64.
    sprite->color = Tinted(defaultColor_, tint);
}

}  // namespace gs
