#pragma once
// The offline reward's two panels, on the root of the layout "ui/OffLineReward": the reward panel
// (gem count, time away, the "maximum" note, the normal and the fivefold button) and the
// wrong-time panel with its quit button. The layout's buttons send their messages to its root,
// and they go on to OffLineReward.
#include <string>

#include "core/OffLineReward.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class UILabel;
class UIPopup;

class OffLineRewardPanels : public Component, public OffLineRewardView {
  public:
    // Places the reward's panels layout under the UI root's camera and shows the reward through
    // it; nothing when the reward names no layout or shows its panels already.
    static void Place(OffLineReward& reward);

    void ShowRewardPanel(int gems, const std::string& offlineTime) override;
    void HideRewardPanel() override;
    void ShowWrongTimePanel() override;
    void HideWrongTimePanel() override;

    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    // Finds the layout's widgets; a layout without one of them is a content error.
    void Awake() override;
    void OnDestroy() override;

  private:
    template <class T>
    T& Part(const std::string& path) const;

    ComponentRef<UIPopup> rewardPanel_;
    ComponentRef<UILabel> rewardGem_;
    ComponentRef<UILabel> offlineTime_;
    ObjectRef offlineTimeMax_;
    ComponentRef<UIPopup> timeWrongPanel_;
};

}  // namespace gs
