#pragma once
// The start screen "load": hands its widgets to the persistent taptap_manager when it starts and
// passes its buttons' presses on to it, including our sign-in dialog (name, password, create
// account).
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "online/StartScreenWidgets.h"

namespace gs {
class UIInput;
}  // namespace gs

namespace gs::online {

class CStartScreen : public Component {
  public:
    StartScreenWidgets widgets;
    // The sign-in dialog's fields.
    ComponentRef<UIInput> nameInput;
    ComponentRef<UIInput> passwordInput;

    void OnSignInOkBtn();
    void OnCreateAccountBtn();
    void OnCloseErrorBtn();

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void Start() override;
};

}  // namespace gs::online
