#pragma once
// One confirmation pop-up of the battle screen, found by its parts' names below its object in the
// pop-up layout: the object carries a UIPopup (its window tween plays forward on opening and
// backward on cancelling, then the object hides), and its window "Wnd" holds the "Title" label,
// the "OkBtn" button and, except on the automatic reward notice, the "CancelBtn" button, each
// button with a child "Label".
#include <functional>
#include <string_view>

#include "engine/scene/ObjectRef.h"

namespace gs {

class GameObject;
class UIButton;
class UILabel;
class UIPopup;
class UISprite;

class GamePop {
  public:
    static constexpr std::string_view kWindow = "Wnd";

    // Binds the parts of `pop` (nothing when it is null), hides it and runs `onClosed` each time
    // it has hidden after a cancel.
    void Bind(GameObject* pop, std::function<void()> onClosed);
    // The title and button captions.
    void SetCaptions(std::string_view title, std::string_view ok, std::string_view cancel);

    void Open();
    // The closing animation; the object hides 0.4 s later (nothing when it is not open). A pop-up
    // without a UIPopup hides at once.
    void Cancel();
    // Hides the object at once.
    void Hide();
    void SetOkEnabled(bool enabled);
    // Runs `press` when the OK or the cancel button is pressed.
    void OnOk(std::function<void()> press);
    void OnCancel(std::function<void()> press);

    // A label, a sprite or an object of the window by its path below "Wnd"; null without one.
    ComponentRef<UILabel> WindowLabel(std::string_view path) const;
    ComponentRef<UISprite> WindowSprite(std::string_view path) const;

    GameObject* Object() const { return pop_.Get(); }
    GameObject* Window() const { return wnd_.Get(); }
    UIButton* OkButton() const { return okBtn_.Get(); }

  private:
    GameObject* WindowPart(std::string_view path) const;

    ObjectRef pop_, wnd_;
    ComponentRef<UIPopup> popup_;
    ComponentRef<UILabel> title_, okLabel_, cancelLabel_;
    ComponentRef<UIButton> okBtn_, cancelBtn_;
};

}  // namespace gs
