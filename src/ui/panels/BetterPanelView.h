#pragma once
// The greater-artifact panel, on the root of the layout "ui/Better/BetterPanel": one row per
// greater artifact (made from rowTemplate) with its icon, name, level and what it does, the
// count owned, and two pages of rows with a button that flips between them. It shows the
// BetterPanel's fields, refreshed while it is open so a level won meanwhile shows at once.
#include <array>
#include <functional>
#include <string>

#include "core/BetterArtifacts.h"
#include "core/BetterPanel.h"
#include "engine/resources/PrefabRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "ui/panels/PanelViews.h"

namespace gs {

class UILabel;
class UISprite;

class BetterPanelView : public Component {
  public:
    static constexpr std::string_view kLayout = "ui/Better/BetterPanel";
    static constexpr int kRowsPerPage = BetterArtifacts::kCount / 2;

    // One row: "Icon" sprite, "Name", "Lv" and "Des" labels.
    PrefabRef rowTemplate;
    std::string noSprite = "icon_lock";      // the icon of an artifact not owned yet
    std::string iconSheet = "better_icon_";  // icon of artifact n: iconSheet + (n - 1)

    static BetterPanelView& Place(World& world);
    // Opens the panel filled from the current levels; `onClosed` runs once when it closes.
    static void Open(World& world, std::function<void()> onClosed = {});

    void Refresh();
    const BetterPanel& Panel() const { return panel_; }

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void Awake() override;

  private:
    struct Row {
        ObjectRef object;
        ComponentRef<UISprite> icon;
        ComponentRef<UILabel> name, level, description;
    };

    Row MakeRow(GameObject& page, int number);
    void ShowRows();
    void NextPage();

    BetterPanel panel_;
    panelview::FlagPopup popup_;
    std::array<Row, BetterArtifacts::kCount> rows_;
    ObjectRef page1_, page2_;
    ComponentRef<UILabel> progress_, pageNumber_, nextLabel_;
};

}  // namespace gs
