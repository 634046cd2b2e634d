/*
 * Offers reward videos from a prefab of the game itself. Load marks a placement as ready and
 * reports it to the listener within the same call. Show takes that mark away and starts the
 * overlay, so a placement has to be loaded again before its next showing.
 */
#include "online/HouseVideoSdk.h"

#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"
#include "online/CRewardVideo.h"
#include "online/RewardVideoEvents.h"

namespace gs::online {
namespace {

constexpr const char* kLayout = "ui/Online/RewardVideo";

}  // namespace

void HouseVideoSdk::Load(const std::string& placement, const Extra& extra) {
    Log::Write("house video loaded for " + placement + " (" + std::to_string(extra.size()) +
               " extra values)");
    // Marked before the listener is told, so a listener that asks IsReady at once gets true.
    ready_.insert(placement);
    listener_.onAdLoad(placement);
}

bool HouseVideoSdk::IsReady(const std::string& placement) const {
    return ready_.contains(placement);
}

bool HouseVideoSdk::Show(World& world, const std::string& placement, const Extra& extra) {
    GameObject* camera = world.Find("UI Root/Camera");
    // Both conditions are tested before the mark is removed, so a missing camera leaves the
    // placement ready for another try.
    if (!IsReady(placement) || camera == nullptr) return false;
    ready_.erase(placement);
    GameObject& overlay = Resources::Load(kLayout)->Instantiate(world, camera);
    const auto scenario = extra.find("Scenario");
    overlay.RequireComponent<CRewardVideo>().Play(
        *this, placement, scenario != extra.end() ? scenario->second : std::string());
    return true;
}

}  // namespace gs::online
