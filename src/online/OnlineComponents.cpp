/*
 * Makes the online components known to the template loader by name and creates the root objects
 * that carry the persistent services. Registration covers eight types, but only five are placed as
 * services; permission, CStartScreen and CRewardVideo are just registered. The names in kServices,
 * which IsOnlineService checks, must match those PlaceOnlineServices uses.
 */
#include "online/OnlineComponents.h"

#include <array>
#include <string_view>

#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "online/AnyThinkAdsManager.h"
#include "online/AppJJangManager.h"
#include "online/CADManager.h"
#include "online/CRewardVideo.h"
#include "online/CStartScreen.h"
#include "online/WebView.h"
#include "online/permission.h"
#include "online/taptap_manager.h"

namespace gs::online {
namespace {

// A service placed below but left out of this list would not be recognized by IsOnlineService, so
// a scene change would not keep it.
constexpr std::array<std::string_view, 5> kServices = {"taptap_manager", "AnyThinkAdsManager",
                                                       "CADManager", "AppJJangManager", "WebView"};

// The search includes inactive objects; otherwise a switched-off service would be missed and a
// second one created.
template <class T>
void Place(World& world, const char* name) {
    if (world.Find(name, FindMode::IncludeInactive) != nullptr) return;
    world.CreateObject(name).AddComponent<T>();
}

}  // namespace

void RegisterOnlineComponents() {
    ComponentRegistry::Register<taptap_manager>("taptap_manager");
    ComponentRegistry::Register<AnyThinkAdsManager>("AnyThinkAdsManager");
    ComponentRegistry::Register<CADManager>("CADManager");
    ComponentRegistry::Register<AppJJangManager>("AppJJangManager");
    ComponentRegistry::Register<WebView>("WebView");
    ComponentRegistry::Register<permission>("permission");
    ComponentRegistry::Register<CStartScreen>("CStartScreen");
    ComponentRegistry::Register<CRewardVideo>("CRewardVideo");
}

void PlaceOnlineServices(World& world) {
    Place<taptap_manager>(world, "taptap_manager");
    Place<AnyThinkAdsManager>(world, "AnyThinkAdsManager");
    Place<CADManager>(world, "CADManager");
    Place<AppJJangManager>(world, "AppJJangManager");
    Place<WebView>(world, "WebView");
}

// The match is exact and case-sensitive.
bool IsOnlineService(std::string_view name) {
    for (std::string_view service : kServices) {
        if (service == name) return true;
    }
    return false;
}

}  // namespace gs::online
