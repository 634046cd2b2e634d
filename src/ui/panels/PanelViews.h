#pragma once
// The screens of the gift box (gift codes, mail, online gifts, reward pop-ups), the greater
// artifacts and the statues: their component types, where their layouts are placed, and the
// few helpers those views share.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/resources/ContentError.h"
#include "engine/resources/PrefabRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class CdkeyReward;
class UILabel;
class UIPopup;
class World;

// Registers the view components ("OffLineRewardPanels", "GiftBoxPanel", "MailPanel",
// "OnlineGiftPanel", "BetterPanelView", "ShenxiangPanelView") with the template loader. Idempotent.
void RegisterPanelViews();

// Places the layouts that must exist before any of their panels is opened: the offline reward's
// panels, the gift box (its reward pop-ups show whatever pays gems) and the statue panel (the
// tower map opens it through ShenxiangPanel::instance). Idempotent; every Open places its own
// layout too.
void PlacePanelViews(World& world);

namespace panelview {

inline constexpr double kRefreshPeriod = 0.1;  // seconds between label refreshes

// Runs `refresh` every kRefreshPeriod on real time, so a frozen game clock can neither hide a
// reward nor freeze a panel.
void RefreshEvery(Component& view, std::function<void()> refresh);

// A row template the layout must name in `field`; without one it is a content error.
void RequireTemplate(const PrefabRef& row, std::string_view layout, const std::string& field);

// The layout's root under "UI Root/Camera" (or the UI root), placed there on the first call.
GameObject& PlaceLayout(World& world, std::string_view layout);

// The component T at `path` below `root` ("." for the root itself); a layout without it is a
// content error naming it.
template <class T>
T& Part(GameObject& root, std::string_view layout, const std::string& path) {
    GameObject* object = path == "." ? &root : root.FindChild(path);
    T* part = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (part == nullptr)
        throw ContentError(std::string(layout), path, "the panel needs this widget");
    return *part;
}

// The view component on the root of the layout, placed on the first call.
template <class View>
View& PlaceView(World& world, std::string_view layout) {
    GameObject& root = PlaceLayout(world, layout);
    auto* view = root.GetComponent<View>();
    if (view == nullptr)
        throw ContentError(std::string(layout), "/components", "the root needs its view");
    return *view;
}

// Runs the handler of the message id; false when the table has none.
template <class View, size_t N>
bool Dispatch(View& view, MessageId id,
              const std::array<std::pair<MessageId, void (*)(View&)>, N>& handlers) {
    for (const auto& [message, handler] : handlers) {
        if (message == id) {
            handler(view);
            return true;
        }
    }
    return false;
}

// One of the gift box's panel flags (CdkeyReward::emailPanel, ...), or nullptr while there is no
// gift box.
std::function<bool*()> GiftBoxFlag(bool CdkeyReward::*flag);

// Shows at once the reward pop-up of a payment just made (the gift box's view refreshes).
void ShowRewardPopups(World& world);

// A price in white while it can be paid, in red while not.
void ShowPrice(UILabel& label, bool affordable);

// A pop-up that shows while a flag of the logic says so. Sync opens or closes it to match; a
// pop-up the player closed (back key, close button) tells the logic, and runs the closer that
// whoever opened it left.
class FlagPopup {
  public:
    // `flag` gives the logic's flag, or nullptr while the logic is gone. Unless `dismiss` is
    // given, the player's closing clears the flag.
    void Bind(UIPopup& popup, std::function<bool*()> flag, std::function<void()> dismiss = {});
    // Sets the flag, so the next Sync opens the pop-up; `onClosed` runs once when it closes.
    // Without the flag (its logic is gone) `onClosed` runs at once, so the opener is not left
    // waiting.
    void Show(std::function<void()> onClosed);
    void Sync();
    // The player closes it (its close button).
    void Dismiss();
    bool IsOpen() const;

  private:
    void Closed(bool byPlayer);

    ComponentRef<UIPopup> popup_;
    std::function<bool*()> flag_;
    std::function<void()> dismiss_;
    std::function<void()> closer_;
    bool open_ = false;
};

}  // namespace panelview
}  // namespace gs
