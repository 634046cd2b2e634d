#pragma once
// The online room's component types and its persistent service objects.
#include <string_view>

namespace gs {
class World;
}

namespace gs::online {

// Registers the room's component types with the template loader (idempotent).
void RegisterOnlineComponents();
// Makes the root objects "taptap_manager", "AnyThinkAdsManager", "CADManager", "AppJJangManager"
// and "WebView" unless they exist: they live across scenes for the whole run.
void PlaceOnlineServices(World& world);
// Whether a root object is one of those (a scene change keeps it).
bool IsOnlineService(std::string_view name);

}  // namespace gs::online
