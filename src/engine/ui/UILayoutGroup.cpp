/*
 * Collects the children that take part and passes them to the subclass's Arrange, at once or in
 * LateUpdate.
 */
#include "engine/ui/UILayoutGroup.h"

#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"

namespace gs {

void UILayoutGroup::Fields(FieldVisitor& fields) { fields("hideInactive", hideInactive); }

void UILayoutGroup::Reposition() {
    // An immediate call also settles a pending request.
    pending_ = false;
    std::vector<GameObject*> children;
    for (GameObject* child : Owner().Children()) {
        if (!hideInactive || child->ActiveSelf()) children.push_back(child);
    }
    Arrange(children);
}

void UILayoutGroup::LateUpdate() {
    if (pending_) Reposition();
}

}  // namespace gs
