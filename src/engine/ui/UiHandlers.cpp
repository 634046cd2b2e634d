/*
 * Collects an object's enabled pointer handlers and tells whether all of them accept input; the
 * collected entries borrow the components and do not own them.
 */
#include "engine/ui/UiHandlers.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace gs {

void LiveHandlersOf(const GameObject& object, std::vector<UiHandler>& out) {
    out.clear();
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        // Component and UIPointerHandler are separate bases, so only a dynamic cast can get from
        // one to the other.
        if (auto* handler = dynamic_cast<UIPointerHandler*>(component.get()))
            out.push_back({component.get(), handler});
    }
}

bool AllInteractable(const std::vector<UiHandler>& handlers) {
    return std::all_of(handlers.begin(), handlers.end(),
                       [](const UiHandler& entry) { return entry.handler->Interactable(); });
}

}  // namespace gs
