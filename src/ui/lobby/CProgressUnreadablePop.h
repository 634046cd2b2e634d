#pragma once
// Shown over the title when the stored progress could not be read: it says the progress is kept
// and offers "restore backup" (the newest readable one: a kept copy of the record, else the
// newest good copy of the store in the backups folder) or "start a new game". Until one is
// chosen the preference store is not written.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class UILabel;

class CProgressUnreadablePop : public Component {
  public:
    ComponentRef<UILabel> txt, restoreBtnTxt, newGameBtnTxt, noticeTxt;
    // Runs once the progress is settled (restored or new), before the pop goes.
    std::function<void()> onSettled;

    void OnRestoreBtn();
    void OnNewGameBtn();

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void Awake() override;

  private:
    void Close();
};

}  // namespace gs
