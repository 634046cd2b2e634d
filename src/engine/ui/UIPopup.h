#pragma once
// UIPopup: the open and close rule of pop-ups. Open shows the object and plays every tween in it
// forward; Close plays them backward and hides the object hideDelay seconds (real time) later,
// then runs onClosed. While open (and closeOnBack is set) the pop-up sits on the back-key stack
// of its UI root, so the back key closes the top-most pop-up first.
#include "engine/scene/Component.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UiCallbacks.h"

namespace gs {

class UIPopup : public Component {
  public:
    float hideDelay = 0.4f;
    bool closeOnBack = true;
    UiCallbacks<> onClosed;

    void Fields(FieldVisitor& fields) override;

    void Open();
    void Close();
    // Opened and not closed since (it may still be playing its opening).
    bool IsOpen() const { return open_; }

  private:
    void PlayTweens(bool forward);
    void Hide();
    void LeaveBackStack();

    bool open_ = false;
    UIEventSystem::BackHandlerId backHandler_ = 0;
};

}  // namespace gs
