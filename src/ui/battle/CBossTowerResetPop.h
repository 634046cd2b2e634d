#pragma once
// The pop-up that ends a boss tower's cool-down for gems: one gem plus one for each full ten
// minutes left. Made by a cooling row of the boss-tower list under the UI camera; it destroys
// itself after closing. While it exists the banner advert may show.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UIEventSystem.h"

namespace gs {

class UILabel;
class UIPopup;

class CBossTowerResetPop : public Component {
  public:
    static constexpr float kSecondsPerGem = 600;

    ObjectRef wnd;
    ComponentRef<UILabel> txt, timeTxt, gemTxt, okBtnTxt, cancelBtnTxt;
    bool isPopActive = false;
    int price = 0;  // gems
    int towerIdx = 0;

    // The gems that end a cool-down with `seconds` left.
    static int ResetPrice(float seconds);

    void SetPrice(int towerIdx, float time);
    void OnOkBtn();
    void OnCancelBtn();
    void ClosePop();

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    UIPopup* Popup() const;

    UIEventSystem::BackHandlerId backHandler_ = 0;
};

}  // namespace gs
