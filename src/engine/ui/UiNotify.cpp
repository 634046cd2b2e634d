/*
 * Sends a widget's named message to its target, or to the widget's own object when the reference
 * is a default one.
 */
#include "engine/ui/UiNotify.h"

#include "engine/scene/GameObject.h"

namespace gs {

void SendUiMessage(GameObject& self, const ObjectRef& target, const std::string& message,
                   const MessageArg& arg) {
    if (message.empty()) return;
    GameObject* receiver = target == ObjectRef() ? &self : target.Get();
    if (receiver != nullptr) receiver->SendMessage(MessageId(message), arg);
}

}  // namespace gs
