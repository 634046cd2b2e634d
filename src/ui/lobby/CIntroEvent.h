#pragma once
// One page of the intro story. The page ends when its animation (a tween on the page, played
// each time the page shows) finishes, or earlier when the player taps it ("OnHide").
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class UITweener;

class CIntroEvent : public Component {
  public:
    bool getEvent = false;
    ComponentRef<UITweener> animation;

    void OnHide() { getEvent = true; }
    bool GetEvent() const { return getEvent; }

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void Awake() override;
};

}  // namespace gs
