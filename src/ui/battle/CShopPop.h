#pragma once
// The shop as a pop-up of the lobby screens (the tower map and the infinity-tower lobby), with
// the slots and rules of the battle HUD's shop tab. The opener shows it, sends "SetActivePop"
// and sets CCommon::isActiveShopPop; "OnCloseBtn" (its close button, or the opener's back key)
// slides the window out, clears the flag and hides the pop 0.2 s later.
#include <string>
#include <vector>

#include "engine/resources/PrefabRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class CShopItem;
class UIGrid;
class UILabel;
class UIPopup;

class CShopPop : public Component {
  public:
    std::vector<ComponentRef<CShopItem>> shopItem;
    ObjectRef popBg;  // the window, sliding in and out
    ComponentRef<UIGrid> grid;
    ComponentRef<UILabel> shopPopTitle;
    PrefabRef shopItemRes;
    std::vector<std::string> shopItemIcons;  // one slot per icon

    void SetShopBtn();
    void SetActivePop();
    void OnCloseBtn();
    void SetInActivePop();

    void OnBuyAutoFairyBtn();
    void OnBuyGoldBtn();
    void OnBuyTimeBoosterBtn();
    void OnBuyExpBoosterBtn();
    void buy_gem_for_ad_count(int ad_cout);

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    void MakeItems();
    UIPopup* Popup() const;
};

}  // namespace gs
