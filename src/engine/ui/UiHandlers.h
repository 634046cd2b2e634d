#pragma once
// The pointer handlers of one object, as the event system and press-by-path deliver to them.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UIPointerHandler.h"

namespace gs {

class GameObject;

struct UiHandler {
    Component* component = nullptr;
    UIPointerHandler* handler = nullptr;
};

// The enabled components of the object that handle pointers (replaces `out`'s contents).
void LiveHandlersOf(const GameObject& object, std::vector<UiHandler>& out);
// An object is switched off as a whole while any of its handlers is (a disabled button).
bool AllInteractable(const std::vector<UiHandler>& handlers);

// Calls `deliver` on each handler that is still enabled when its turn comes (an earlier one may
// have switched it off).
template <class Deliver>
void DeliverTo(const std::vector<UiHandler>& handlers, Deliver&& deliver) {
    for (const UiHandler& entry : handlers) {
        if (entry.component->IsActiveAndEnabled()) deliver(*entry.handler);
    }
}

}  // namespace gs
