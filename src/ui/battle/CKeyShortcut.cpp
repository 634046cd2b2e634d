#include "ui/battle/CKeyShortcut.h"

#include "data/CDataBase.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/KeyBindings.h"
#include "ui/battle/CToolTip.h"

namespace gs {

void CKeyShortcut::Fields(FieldVisitor& fields) {
    fields("action", action)("cycle", cycle)("titleId", titleId);
}

namespace {

// Every key that presses `object` ("H / Tab"), in the order its shortcuts are listed.
std::string KeysOf(const GameObject& object) {
    std::string keys;
    for (const auto& component : object.Components()) {
        const auto* shortcut = dynamic_cast<const CKeyShortcut*>(component.get());
        if (shortcut == nullptr) continue;
        const std::string key = KeyForAction(shortcut->action);
        if (!key.empty()) keys += (keys.empty() ? "" : " / ") + key;
    }
    return keys;
}

}  // namespace

// The first shortcut of a button speaks for all of them, so one tooltip names every key.
void CKeyShortcut::OnHover(bool over) {
    if (Owner().GetComponent<CKeyShortcut>() != this) return;
    const std::string keys = KeysOf(Owner());
    if (over && !keys.empty()) {
        const std::string title = titleId.empty() ? "" : CDataBase::GetText(titleId);
        ShowToolTipWindow(Owner(), title, CDataBase::GetText("uikeytip") + " " + keys);
        tipShown_ = true;
    } else if (tipShown_) {
        HideToolTipWindow();
        tipShown_ = false;
    }
}

// A button hidden under the pointer takes its tooltip with it.
void CKeyShortcut::OnDisable() {
    if (tipShown_) HideToolTipWindow();
    tipShown_ = false;
}

}  // namespace gs
