#pragma once
// The statue panel, on the root of the layout "ui/Better/Shenxiang", which also carries the
// ShenxiangPanel it shows: the offering points, the gems held, what statues 1-7 give, the
// statue's saying in its bubble, the offering effect, and one button per offering amount
// (offerings, gems) with its price in white or red and the button enabled to match. The panel
// shows while ShenxiangPanel::panelShown is set; closing it on screen runs ShenxiangPanel::OnClose.
#include <array>
#include <functional>
#include <vector>

#include "core/ShenxiangPanel.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "ui/panels/PanelViews.h"

namespace gs {

class UIButton;
class UILabel;

class ShenxiangPanelView : public Component {
  public:
    static constexpr std::string_view kLayout = "ui/Better/Shenxiang";

    // Gems of each offering button, "Offer0", "Offer1", ... in the layout.
    std::vector<int> offerings{100, 500, 2000};

    static ShenxiangPanelView& Place(World& world);
    // Opens the panel; `onClosed` becomes the panel's onClose (the opener gives its input back).
    static void Open(World& world, std::function<void()> onClosed = {});

    void Refresh();

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void Awake() override;

  private:
    struct Offer {
        int gems = 0;
        ComponentRef<UIButton> button;
        ComponentRef<UILabel> amount;
    };

    ShenxiangPanel& Logic() const { return *logic_; }
    void Offering(int gems);
    void RefreshOffers();

    ComponentRef<ShenxiangPanel> logic_;
    panelview::FlagPopup popup_;
    std::vector<Offer> offers_;
    std::array<ComponentRef<UILabel>, ShenxiangPanel::kOfferedStatues> bonuses_;
    ComponentRef<UILabel> points_, gems_, saying_;
    ObjectRef bubble_, effect_;
};

}  // namespace gs
