#pragma once
// The gift box's mail, on the root of the layout "ui/Gift/Mail": the mail list (one row per row
// of the gift box, made from rowTemplate, each showing a mail's title) and the mail view with
// its reward button and "taken" mark. The list shows while CdkeyReward::emailPanel is set, the
// view while emailSubPanel is; a row opens its mail, the reward button takes its gems.
#include <functional>
#include <vector>

#include "engine/resources/PrefabRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "ui/panels/PanelViews.h"

namespace gs {

class UIGrid;
class UILabel;
class UIScrollView;

class MailPanel : public Component {
  public:
    static constexpr std::string_view kLayout = "ui/Gift/Mail";

    PrefabRef rowTemplate;  // one mail row: "Title" label, "GiftIcon" and "TextIcon" objects

    static MailPanel& Place(World& world);
    // Opens the mail list; `onClosed` runs once when it closes.
    static void Open(World& world, std::function<void()> onClosed = {});

    void Refresh();

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void Awake() override;

  private:
    struct Row {
        ObjectRef object;
        ComponentRef<UILabel> title;
        ObjectRef giftIcon, textIcon;
    };

    // As many rows as the gift box has (its layout field), made once it is there.
    void MakeRows(size_t count);
    void RefreshList();
    void RefreshView();
    void OpenMail(int num);
    void TakeReward();

    panelview::FlagPopup list_, view_;
    std::vector<Row> rows_;
    ComponentRef<UIGrid> grid_;
    ComponentRef<UIScrollView> scroll_;
    ObjectRef empty_, rewardBtn_, taken_;
    ComponentRef<UILabel> viewTitle_, viewBody_, rewardAmount_;
};

}  // namespace gs
