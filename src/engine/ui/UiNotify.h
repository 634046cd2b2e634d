#pragma once
// Layouts wire widgets to screen code by naming a message ("OnLvUpBtn") and an object inside the
// layout that handles it; the widget sends that named message like any other (see Component).
#include <string>

#include "engine/scene/MessageArg.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class GameObject;

// Sends `message` to `target`, or to `self` when no target was given (never to `self` in place of
// a destroyed target); nothing for an empty message. An inactive target ignores it, as it ignores
// every named message.
void SendUiMessage(GameObject& self, const ObjectRef& target, const std::string& message,
                   const MessageArg& arg = {});

}  // namespace gs
