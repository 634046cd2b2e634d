/*
 * Puts the offline reward's pop-ups on screen for OffLineReward, which decides what to show and
 * when. Place creates the layout and hands the view to the reward; from then on the reward calls
 * the Show and Hide methods, and button messages travel back to it through OnMessage. The view
 * takes no decisions about the reward and lets go of it when destroyed.
 */
#include "ui/panels/OffLineRewardPanels.h"

#include "engine/resources/ContentError.h"
#include "engine/resources/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPopup.h"

namespace gs {
namespace {

const MessageId kOnClickNormalReward{"OnClickNormalReward"};
const MessageId kOnClickFiveReward{"OnClickFiveReward"};
const MessageId kQuit{"Quit"};

// Does nothing for a pop-up that is gone or already closed, so the Hide methods can be called at
// any time and more than once.
void Close(const ComponentRef<UIPopup>& popup) {
    if (UIPopup* open = popup.Get(); open != nullptr && open->IsOpen()) open->Close();
}

}  // namespace

void OffLineRewardPanels::Place(OffLineReward& reward) {
    // An attached view means the panels are already placed, so repeated calls don't create a
    // second copy.
    if (!reward.panelsLayout || reward.View() != nullptr) return;
    World& world = reward.GetWorld();
    // Inactive objects are searched too, so a UI that is hidden at this moment still serves as the
    // parent.
    GameObject* parent = world.Find("UI Root/Camera", FindMode::IncludeInactive);
    if (parent == nullptr) parent = world.Find("UI Root", FindMode::IncludeInactive);
    GameObject& panels = reward.panelsLayout->Instantiate(world, parent);
    reward.AttachPanels(panels, panels.AddComponent<OffLineRewardPanels>());
}

// Paths are relative to the object that owns this component, which must therefore be the layout's
// root. The first missing widget throws and ends Awake there.
template <class T>
T& OffLineRewardPanels::Part(const std::string& path) const {
    GameObject* object = Owner().FindChild(path);
    T* part = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (part == nullptr) {
        throw ContentError("ui/OffLineReward", path, "the offline-reward layout needs this widget");
    }
    return *part;
}

void OffLineRewardPanels::Awake() {
    rewardPanel_ = &Part<UIPopup>("RewardPanel");
    rewardGem_ = &Part<UILabel>("RewardPanel/Window/GemCount");
    offlineTime_ = &Part<UILabel>("RewardPanel/Window/OfflineTime");
    offlineTimeMax_ = Part<UILabel>("RewardPanel/Window/MaxNote").Owner();
    timeWrongPanel_ = &Part<UIPopup>("TimeWrongPanel");
}

void OffLineRewardPanels::OnDestroy() {
    OffLineReward* reward = OffLineReward::instance;
    // Clears the link only if the reward still points at this view; a view attached later in its
    // place stays connected.
    if (reward != nullptr && reward->View() == this) reward->SetView(nullptr);
}

void OffLineRewardPanels::ShowRewardPanel(int gems, const std::string& offlineTime) {
    // Both texts are set before the pop-up opens, so it never appears with the values of an
    // earlier reward.
    rewardGem_.Get()->SetText(std::to_string(gems));
    offlineTime_.Get()->SetText(offlineTime);
    offlineTimeMax_->SetActive(true);
    rewardPanel_.Get()->Open();
}

void OffLineRewardPanels::HideRewardPanel() { Close(rewardPanel_); }

void OffLineRewardPanels::ShowWrongTimePanel() { timeWrongPanel_.Get()->Open(); }

void OffLineRewardPanels::HideWrongTimePanel() { Close(timeWrongPanel_); }

bool OffLineRewardPanels::OnMessage(MessageId id, const MessageArg& /*arg*/) {
    OffLineReward* reward = OffLineReward::instance;
    if (reward == nullptr) return false;
    if (id == kOnClickNormalReward) {
        reward->OnClickNormalReward();
    } else if (id == kOnClickFiveReward) {
        reward->OnClickFiveReward();
    } else if (id == kQuit) {
        reward->Quit();
    } else {
        // False tells the sender that the message was not handled here, the same answer as when
        // there is no reward.
        return false;
    }
    return true;
}

}  // namespace gs
