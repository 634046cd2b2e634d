#pragma once
// The online-time gifts of the gift box, on the root of the layout "ui/Gift/OnlineGift": one row
// per gift (made from rowTemplate) with its reward, the online time it asks for, the count-down
// until it opens and its claim button, enabled once the gift is open and gone once it is taken.
// The panel shows while CdkeyReward::onlinePanel is set.
#include <array>
#include <functional>

#include "core/OnlineGift.h"
#include "engine/resources/PrefabRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "ui/panels/PanelViews.h"

namespace gs {

class UIButton;
class UIGrid;
class UILabel;

class OnlineGiftPanel : public Component {
  public:
    static constexpr std::string_view kLayout = "ui/Gift/OnlineGift";

    // One gift row: "Icon" sprite, "Reward", "Caption" and "Timer" labels, "ClaimBtn" button,
    // "Taken" mark.
    PrefabRef rowTemplate;

    static OnlineGiftPanel& Place(World& world);
    // Opens the panel; `onClosed` runs once when it closes.
    static void Open(World& world, std::function<void()> onClosed = {});

    void Refresh();

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void Awake() override;

  private:
    struct Row {
        ComponentRef<UIButton> claim;
        ComponentRef<UILabel> timer;
        ObjectRef taken;
    };

    Row MakeRow(GameObject& parent, int num);
    void Claim(int num);

    panelview::FlagPopup panel_;
    std::array<Row, OnlineGift::kCount> rows_;
    ComponentRef<UILabel> onlineTime_;
};

}  // namespace gs
