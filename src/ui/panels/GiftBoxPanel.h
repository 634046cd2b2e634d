#pragma once
// The gift box's own panels, on the root of the layout "ui/Gift/GiftBox": the hub that leads to
// every gift panel and shows the advert credits, the gift-code panel, the automatic-sealing
// switch, the not-enough-credits note, and the two reward pop-ups (gems, and the greater
// artifact of the fifth online gift). Each panel shows while the gift box's flag for it is set
// (CdkeyReward::duihuan_panel, ...), so whatever sets a flag opens its panel; closing a panel on
// screen clears the flag. The layout's buttons send their messages to its root.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "ui/panels/PanelViews.h"

namespace gs {

class UIInput;
class UILabel;
class UISprite;
class UIToggle;

class GiftBoxPanel : public Component {
  public:
    static constexpr std::string_view kLayout = "ui/Gift/GiftBox";

    // The text ids of the answers the gift-code panel gives a press.
    static constexpr std::string_view kEmptyCodeText = "uigiftcodeempty";
    static constexpr std::string_view kWrongCodeText = "uigiftcodewrong";
    static constexpr std::string_view kSpeedCodeText = "uigiftcodedone";
    static constexpr std::string_view kCloudCheckText = "uigiftcodechecking";
    static constexpr std::string_view kCloudDownText = "uinetworkdown";

    // The view of the layout, placed under the UI camera on the first call.
    static GiftBoxPanel& Place(World& world);
    // Opens a panel; `onClosed` runs once when it closes (the opener gives its input back).
    static void Open(World& world, std::function<void()> onClosed = {});  // the hub
    static void OpenCodes(World& world, std::function<void()> onClosed = {});
    static void OpenAutoSeal(World& world, std::function<void()> onClosed = {});
    static void OpenNoCredits(World& world, std::function<void()> onClosed = {});

    // Brings every panel and label in line with the gift box at once (the 0.1 s refresh does it
    // too): a payment made elsewhere shows its reward pop-up here.
    void Refresh();

    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void Awake() override;

  private:
    // What BtnClick changed that the player can see.
    struct Visible {
        int gems = 0;
        float speed = 0;
    };
    static Visible Now();

    void BindPopups();
    void Redeem();
    void ShowCodeOutcome(const Visible& before, size_t codeLength);
    void ShowCodeStatus(std::string_view text, bool good);
    void RefreshLabels();
    void RefreshBetterReward();
    void Show(panelview::FlagPopup GiftBoxPanel::*popup, std::function<void()> onClosed);

    panelview::FlagPopup hub_, codes_, autoSeal_, noCredits_, reward_, betterReward_;
    bool hubShown_ = false;
    double lastRedeemPress_ = -1;
    ComponentRef<UILabel> credits_, tipsCredits_, codeStatus_, rewardGem_;
    ComponentRef<UILabel> betterName_, betterDes_, autoSealState_;
    ComponentRef<UISprite> betterIcon_;
    ComponentRef<UIInput> codeInput_;
    ComponentRef<UIToggle> autoSealSwitch_;
};

}  // namespace gs
