#pragma once
// The boss-tower list pop-up: one row per tower with a time limit, in tower-table order, made
// when the pop-up first shows. The battle HUD and the tower map each make one hidden from their
// layout, show it and open it; its close button (and the back key through the screen's chain)
// closes it.
#include "engine/resources/PrefabRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "ui/battle/BattleScreenLinks.h"

namespace gs {

class UIGrid;
class UILabel;
class UIPopup;

class CBossTowerListPop : public Component, public BossTowerListLink {
  public:
    ComponentRef<UIGrid> listItemGrid;
    ObjectRef popBg;  // the window; its slide tween plays on opening and closing
    ComponentRef<UILabel> listTitleTxt;
    PrefabRef listItemRes;

    void SetActivePop() override;
    void OnCloseBtn();
    void SetInActivePop();
    void AddListItem(int towerIdx);

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    UIPopup* Popup() const;
};

}  // namespace gs
