#pragma once
// The starting gift, made on the first run only: the gems are granted and saved the moment the
// pop is made, so closing the game before OK keeps them and never grants them twice.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class UILabel;
class UITweenPosition;

class CStartGiftPop : public Component {
  public:
    static constexpr int kGiftGems = 100;
    static constexpr double kCloseDelay = 0.1;

    ObjectRef bg;  // the backdrop
    ComponentRef<UITweenPosition> popWnd;
    ComponentRef<UILabel> txt, gemQntyTxt, okBtnTxt;

    void OnOkBtn();
    void ClosePop();
    void SetGemQntyTxt(int num);

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void Awake() override;
};

}  // namespace gs
