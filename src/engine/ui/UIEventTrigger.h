#pragma once
// UIEventTrigger: reports presses, releases and clicks of its object to screen code, for widgets
// that are not buttons (an icon that shows a tooltip while held). Each event runs its code list
// and sends the layout's message ("onPress", "onRelease", "onClick") to "notifyTarget" (its own
// object when none is named).
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UIPointerHandler.h"
#include "engine/ui/UiCallbacks.h"

namespace gs {

class UIEventTrigger : public Component, public UIPointerHandler {
  public:
    UiCallbacks<const PointerEvent&> onPress;
    UiCallbacks<const PointerEvent&> onRelease;
    UiCallbacks<const PointerEvent&> onClick;

    void Fields(FieldVisitor& fields) override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;
    bool Clickable() const override { return true; }

  private:
    ObjectRef notifyTarget_;
    std::string onPressMessage_;
    std::string onReleaseMessage_;
    std::string onClickMessage_;
};

}  // namespace gs
