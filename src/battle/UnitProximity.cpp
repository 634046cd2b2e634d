// The proximity test monsters use to notice player units, over the per-floor index of player
// units that the battle rebuilds once a second.
#include <cmath>

#include "battle/CUnitBase.h"
#include "core/CCommon.h"
#include "engine/scene/GameObject.h"

namespace gs {

bool CCommon::CheckClosetPlayerDist(int floor, float x, float gap) {
    const auto found = floorPlayerList.find(floor);
    if (found == floorPlayerList.end()) return false;
    for (const CUnitBase* unit : found->second) {
        if (unit == nullptr || !unit->Owner().ActiveInHierarchy()) continue;
        if (std::abs(unit->position.x - x) <= gap) return true;
    }
    return false;
}

}  // namespace gs
