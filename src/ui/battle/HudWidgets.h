#pragma once
// Small fills the battle screens repeat for widgets that a layout may leave out.
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UILabel.h"

namespace gs::hud {

inline void SetText(const ComponentRef<UILabel>& label, std::string_view text) {
    if (UILabel* target = label.Get()) target->SetText(text);
}

inline void SetColor(const ComponentRef<UILabel>& label, Color color) {
    if (UILabel* target = label.Get()) target->SetColor(color);
}

inline void Show(const ObjectRef& object, bool shown) {
    if (GameObject* target = object.Get()) target->SetActive(shown);
}

// The UILabel on the object's child "Label" (button captions), or nullptr.
inline UILabel* ChildLabel(const GameObject* object) {
    GameObject* child = object != nullptr ? object->FindChild("Label") : nullptr;
    return child != nullptr ? child->GetComponent<UILabel>() : nullptr;
}

}  // namespace gs::hud
