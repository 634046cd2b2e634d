#pragma once
// UIButton: a tappable widget. Its look follows its state: the target sprite (the UISprite on the
// same object unless another is named) shows the state's sprite and the default colour times the
// state's tint. A disabled button still catches presses, so they never reach what is behind it,
// but it does not click.
//
// A click runs onClick (code) and sends the layout's "onClick" message to "notifyTarget" (its
// own object when none is named).
#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UIPointerHandler.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UiCallbacks.h"

namespace gs {

class UIButton : public Component, public UIPointerHandler {
  public:
    enum class State { Normal, Hover, Pressed, Disabled };

    UiCallbacks<> onClick;

    void Fields(FieldVisitor& fields) override;

    // The button's enabled state: its look, and whether it clicks.
    bool Interactable() const override { return interactable_; }
    void SetInteractable(bool interactable);
    State CurrentState() const;
    // The sprite shown in a state: the state's own, or the normal one when it has none.
    const std::string& SpriteFor(State state) const;
    void SetSprite(State state, std::string name);
    // The colour of the normal look (the target sprite's own colour until this is called).
    void SetDefaultColor(Color color);
    UISprite* Target() const { return target_.Get(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;
    void OnHover(bool over) override;
    bool Clickable() const override { return true; }

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    static constexpr size_t Index(State state) { return static_cast<size_t>(state); }
    void UpdateLook();

    ComponentRef<UISprite> target_;
    std::array<std::string, 4> sprites_;
    Color defaultColor_;
    Color pressedTint_{0.8f, 0.8f, 0.8f, 1};
    Color disabledTint_{0.5f, 0.5f, 0.5f, 1};
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    bool awake_ = false;
    bool defaultColorSet_ = false;
    ObjectRef notifyTarget_;
    std::string onClickMessage_;
};

}  // namespace gs
