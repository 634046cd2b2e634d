#pragma once
// Small helpers for widgets that may be absent (the start screen's widgets outside it).
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UILabel.h"

namespace gs::online {

inline void Show(const ObjectRef& object, bool shown) {
    if (GameObject* found = object.Get()) found->SetActive(shown);
}

inline bool Shown(const ObjectRef& object) {
    const GameObject* found = object.Get();
    return found != nullptr && found->ActiveSelf();
}

inline void SetLabel(const ComponentRef<UILabel>& label, const std::string& text) {
    if (UILabel* found = label.Get()) found->SetText(text);
}

}  // namespace gs::online
