/*
 * Passes each press, release and click on twice: first to the code callbacks, then as the message
 * named in the layout.
 */
#include "engine/ui/UIEventTrigger.h"

#include "engine/resources/FieldVisitor.h"
#include "engine/ui/UiNotify.h"

namespace gs {

void UIEventTrigger::Fields(FieldVisitor& fields) {
    fields("notifyTarget", notifyTarget_)("onPress", onPressMessage_)("onRelease",
                                                                      onReleaseMessage_);
    fields("onClick", onClickMessage_);
}

void UIEventTrigger::OnPointerDown(const PointerEvent& event) {
    onPress.Invoke(event);
    // The message is sent without the event; code that needs the pointer's position uses the
    // callbacks.
    SendUiMessage(Owner(), notifyTarget_, onPressMessage_);
}

void UIEventTrigger::OnPointerUp(const PointerEvent& event) {
    onRelease.Invoke(event);
    SendUiMessage(Owner(), notifyTarget_, onReleaseMessage_);
}

void UIEventTrigger::OnClick(const PointerEvent& event) {
    onClick.Invoke(event);
    SendUiMessage(Owner(), notifyTarget_, onClickMessage_);
}

}  // namespace gs
