#pragma once
// The shop and boss-tower pops the lobby screens borrow from the battle screens: made once from
// their layouts, opened with "SetActivePop" and closed (by the back key) with "OnCloseBtn". A
// screen whose layout names no template logs that the pop is not available yet.
#include <string_view>

#include "engine/resources/PrefabRef.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class GameObject;
class World;

// A hidden instance of `layout` under `parent` at its origin, unscaled; none without a layout.
GameObject* MakeServicePop(World& world, GameObject& parent, const PrefabRef& layout);
// Shows the pop, sends it "SetActivePop" and sets `flag`; `name` names it in the log line when
// there is none.
void OpenServicePop(const ObjectRef& pop, bool& flag, std::string_view name);
// Sends "OnCloseBtn" to the pop when `flag` is set and it shows; false otherwise.
bool CloseServicePop(const ObjectRef& pop, bool flag);

}  // namespace gs
