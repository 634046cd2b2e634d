/*
 * Shared groundwork for the gift, artifact and statue screens: it registers their components,
 * places each layout once and ties pop-ups to flags owned by the game logic. A view gets its root
 * from PlaceLayout, binds its pop-ups in Awake and then calls Sync from a repeating refresh.
 * FlagPopup compares three things, the logic's flag, the pop-up's real state and its own record of
 * having opened it, to tell a closing by the player from one by the logic.
 */
#include "ui/panels/PanelViews.h"

#include <utility>

#include "core/CdkeyReward.h"
#include "core/OffLineReward.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPopup.h"
#include "engine/ui/UiComponents.h"
#include "engine/util/Log.h"
#include "ui/panels/BetterPanelView.h"
#include "ui/panels/CTextCaption.h"
#include "ui/panels/GiftBoxPanel.h"
#include "ui/panels/MailPanel.h"
#include "ui/panels/OffLineRewardPanels.h"
#include "ui/panels/OnlineGiftPanel.h"
#include "ui/panels/ShenxiangPanelView.h"

namespace gs {

void RegisterPanelViews() {
    RegisterUiComponents();
    ComponentRegistry::Register<OffLineRewardPanels>("OffLineRewardPanels");
    ComponentRegistry::Register<GiftBoxPanel>("GiftBoxPanel");
    ComponentRegistry::Register<MailPanel>("MailPanel");
    ComponentRegistry::Register<OnlineGiftPanel>("OnlineGiftPanel");
    ComponentRegistry::Register<BetterPanelView>("BetterPanelView");
    ComponentRegistry::Register<ShenxiangPanelView>("ShenxiangPanelView");
    ComponentRegistry::Register<CTextCaption>("CTextCaption");
}

void PlacePanelViews(World& world) {
    if (OffLineReward::instance != nullptr) OffLineRewardPanels::Place(*OffLineReward::instance);
    GiftBoxPanel::Place(world);
    ShenxiangPanelView::Place(world);
}

namespace panelview {

void RefreshEvery(Component& view, std::function<void()> refresh) {
    // The first run comes one period after the call, not at once, which is why the Open methods
    // refresh by themselves.
    view.InvokeRepeating(NameId("Refresh"), kRefreshPeriod, kRefreshPeriod, std::move(refresh),
                         TaskOptions{TimeBase::Unscaled, false});
}

void RequireTemplate(const PrefabRef& row, std::string_view layout, const std::string& field) {
    if (!row) throw ContentError(std::string(layout), field, "the panel needs its row template");
}

GameObject& PlaceLayout(World& world, std::string_view layout) {
    // Has to come before the load, because layouts refer to these components by their registered
    // names.
    RegisterPanelViews();
    GameObject* parent = world.Find("UI Root/Camera", FindMode::IncludeInactive);
    if (parent == nullptr) parent = world.Find("UI Root", FindMode::IncludeInactive);
    const PrefabRef prefab = Resources::Load(layout);
    // A placed layout is recognised by name alone: a prefab called "GiftBox" is looked for as
    // "GiftBox(Clone)". Renaming a placed root would make the next call place a second copy.
    const std::string placed = prefab->Name() + "(Clone)";
    if (parent == nullptr) {
        if (GameObject* found = world.Find(placed, FindMode::IncludeInactive)) return *found;
    } else {
        // Only direct children of the parent are compared; a layout moved deeper would not be
        // found.
        for (GameObject* child : parent->Children()) {
            if (child->Name() == placed) return *child;
        }
    }
    return prefab->Instantiate(world, parent);
}

std::function<bool*()> GiftBoxFlag(bool CdkeyReward::*flag) {
    return [flag]() -> bool* {
        // Looked up on every call, so the flag follows a gift box that is destroyed or replaced.
        // Callers should use the pointer at once and not store it.
        CdkeyReward* box = CdkeyReward::instance;
        return box != nullptr ? &(box->*flag) : nullptr;
    };
}

void ShowRewardPopups(World& world) { GiftBoxPanel::Place(world).Refresh(); }

void ShowPrice(UILabel& label, bool affordable) {
    label.SetColor(affordable ? Color{1, 1, 1, 1} : Color{1, 0.3f, 0.25f, 1});
}

void FlagPopup::Bind(UIPopup& popup, std::function<bool*()> flag, std::function<void()> dismiss) {
    popup_ = &popup;
    flag_ = std::move(flag);
    dismiss_ = std::move(dismiss);
}

void FlagPopup::Show(std::function<void()> onClosed) {
    bool* flag = flag_ ? flag_() : nullptr;
    if (flag == nullptr) {
        Log::Write("a panel cannot open: what it shows is not in the scene");
        if (onClosed) onClosed();
        return;
    }
    *flag = true;
    closer_ = std::move(onClosed);
}

bool FlagPopup::IsOpen() const {
    const UIPopup* popup = popup_.Get();
    return popup != nullptr && popup->IsOpen();
}

// Must be called regularly, since neither a changed flag nor a pop-up closed by the player is
// reported in any other way.
void FlagPopup::Sync() {
    UIPopup* popup = popup_.Get();
    if (popup == nullptr) return;
    // Comes before the flag is read. We opened the pop-up and it is closed now, so the player did
    // it; Closed clears the flag, whereas a flag still set would reopen the pop-up in the next
    // step.
    if (open_ && !popup->IsOpen()) Closed(true);
    bool* flag = flag_ ? flag_() : nullptr;
    const bool wanted = flag != nullptr && *flag;
    if (wanted && !popup->IsOpen()) {
        popup->Open();
        open_ = true;
    } else if (!wanted && popup->IsOpen()) {
        popup->Close();
        Closed(false);
    }
}

void FlagPopup::Dismiss() {
    if (UIPopup* popup = popup_.Get(); popup != nullptr && popup->IsOpen()) popup->Close();
    // open_ is still true here, so Sync treats this like any other closing by the player.
    Sync();
}

void FlagPopup::Closed(bool byPlayer) {
    open_ = false;
    if (byPlayer) {
        // A custom dismiss replaces the clearing of the flag, so it must see to that itself, or
        // the next Sync opens the pop-up again.
        if (dismiss_) {
            dismiss_();
        } else if (bool* flag = flag_ ? flag_() : nullptr) {
            *flag = false;
        }
    }
    // The closer is moved out before it runs: it can't run twice, and it may call Show again and
    // leave a new one.
    if (closer_) std::exchange(closer_, {})();
}

}  // namespace panelview
}  // namespace gs
