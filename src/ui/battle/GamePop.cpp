/*
 * Drives a confirmation pop-up through references that Bind looks up once by name. Bind comes
 * first, since captions, handlers and window lookups all work on those references and do nothing,
 * or return null, when a part is absent. Closing has two routes: Cancel goes through the UIPopup
 * when there is one, while Hide switches the object off directly.
 */
#include "ui/battle/GamePop.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPopup.h"
#include "engine/ui/UISprite.h"
#include "ui/battle/HudWidgets.h"

namespace gs {
namespace {

// Passes null through, so a missing part gives an empty reference without a test at each lookup.
template <class T>
T* ComponentAt(const GameObject* object) {
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void GamePop::Bind(GameObject* pop, std::function<void()> onClosed) {
    pop_ = pop;
    if (pop == nullptr) return;
    // Must be set before the lookups below, because WindowPart searches under it.
    wnd_ = pop->FindChild(kWindow);
    popup_ = pop->GetComponent<UIPopup>();
    title_ = WindowLabel("Title");
    GameObject* ok = WindowPart("OkBtn");
    GameObject* cancel = WindowPart("CancelBtn");
    okBtn_ = ComponentAt<UIButton>(ok);
    cancelBtn_ = ComponentAt<UIButton>(cancel);
    okLabel_ = hud::ChildLabel(ok);
    cancelLabel_ = hud::ChildLabel(cancel);
    // Added to the pop-up's handlers, not put in their place, so binding the same object twice
    // would run both callbacks.
    if (UIPopup* popup = popup_.Get()) popup->onClosed.Add(std::move(onClosed));
    Hide();
}

void GamePop::SetCaptions(std::string_view title, std::string_view ok, std::string_view cancel) {
    hud::SetText(title_, title);
    hud::SetText(okLabel_, ok);
    hud::SetText(cancelLabel_, cancel);
}

void GamePop::Open() {
    if (UIPopup* popup = popup_.Get()) {
        popup->Open();
    } else {
        hud::Show(pop_, true);
    }
}

void GamePop::Cancel() {
    if (UIPopup* popup = popup_.Get()) {
        popup->Close();
    } else {
        Hide();
    }
}

void GamePop::Hide() { hud::Show(pop_, false); }

void GamePop::SetOkEnabled(bool enabled) {
    if (UIButton* ok = okBtn_.Get()) ok->SetInteractable(enabled);
}

// Each call adds one more handler, so register once per button and not on every opening.
void GamePop::OnOk(std::function<void()> press) {
    if (UIButton* ok = okBtn_.Get()) ok->onClick.Add(std::move(press));
}

void GamePop::OnCancel(std::function<void()> press) {
    if (UIButton* cancel = cancelBtn_.Get()) cancel->onClick.Add(std::move(press));
}

GameObject* GamePop::WindowPart(std::string_view path) const {
    const GameObject* window = wnd_.Get();
    return window != nullptr ? window->FindChild(path) : nullptr;
}

ComponentRef<UILabel> GamePop::WindowLabel(std::string_view path) const {
    return ComponentAt<UILabel>(WindowPart(path));
}

ComponentRef<UISprite> GamePop::WindowSprite(std::string_view path) const {
    return ComponentAt<UISprite>(WindowPart(path));
}

}  // namespace gs
