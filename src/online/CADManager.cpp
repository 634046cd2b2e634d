/*
 * Keeps one banner in step with the static mode by checking it every frame. The mode changes
 * directly or through BannerMode::receiver, and Update reacts on its next run: it makes the banner
 * when first needed and afterwards only places, shows or hides it.
 */
#include "online/CADManager.h"

#include "core/BannerMode.h"
#include "core/CCommon.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "engine/util/Settings.h"
#include "online/OnlineWidgets.h"

namespace gs::online {
namespace {

constexpr const char* kLayout = "ui/Online/HouseBanner";

}  // namespace

CADManager* CADManager::instance = nullptr;

void CADManager::Fields(FieldVisitor& fields) {
    int shownMode = static_cast<int>(mode);
    fields("mode", shownMode);
    mode = static_cast<enumBannerMode>(shownMode);
    fields("banner", banner);
}

void CADManager::Awake() {
    instance = this;
    // The mode is static and outlives an instance, so a value left from an earlier one is reset
    // here.
    mode = enumBannerMode::none;
    // The lambda captures nothing and writes only the static mode, so it holds no pointer to this
    // object.
    BannerMode::receiver = [](int shown) { mode = static_cast<enumBannerMode>(shown); };
}

void CADManager::OnDestroy() {
    // A replaced instance must not remove the receiver that its successor installed.
    if (instance != this) return;
    instance = nullptr;
    BannerMode::receiver = nullptr;
}

bool CADManager::BannerShowing() const { return Shown(banner); }

void CADManager::Update() {
    // Free players only; read each frame, as the progress (and its flag) loads after this starts.
    if (!CCommon::isFree) return;
    if (mode == enumBannerMode::top) {
        if (!BannerShowing()) PlaceAndShow();
        return;
    }
    Show(banner, false);
}

// Centred across, its top edge a fixed distance below the screen's top (design pixels).
void CADManager::PlaceAndShow() {
    if (!banner) {
        GameObject* camera = GetWorld().Find("UI Root/Camera");
        // The banner stays unset, so Update tries again on the next frame while the mode is top.
        if (camera == nullptr) return;
        banner = ObjectRef(Resources::Load(kLayout)->Instantiate(GetWorld(), camera));
    }
    const UIRoot* root = UIRoot::Above(*banner);
    const UIWidget* widget = banner->GetComponent<UIWidget>();
    if (root == nullptr || widget == nullptr) return;
    const float top = static_cast<float>(root->designHeight) / 2.0f;
    // Measured from the screen's centre to the banner's centre: with a design height of 1280, a
    // distance of 100 and a banner 250 high, y is 640 - 100 - 125 = 415.
    const float y =
        top - static_cast<float>(Settings::Int("ads.banner_top_px")) - widget->size.y / 2;
    banner->SetLocalPosition({0, y, 0});
    banner->SetActive(true);
}

}  // namespace gs::online
