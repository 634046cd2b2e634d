#pragma once
// The rewarded-video SDK's stand-in: a "video" is the game's own animated promotion shown as an
// overlay (CRewardVideo). Loading makes one video ready for a placement; showing it uses it up.
// Events reach the listener in the SDK's order: load, start, end, reward, close (end and reward
// only when the count-down ran out before the player closed it).
#include <map>
#include <set>
#include <string>

namespace gs {
class World;
}

namespace gs::online {

class RewardVideoEvents;

class HouseVideoSdk {
  public:
    using Extra = std::map<std::string, std::string>;

    explicit HouseVideoSdk(RewardVideoEvents& listener) : listener_(listener) {}

    void Load(const std::string& placement, const Extra& extra);
    bool IsReady(const std::string& placement) const;
    // Opens the overlay over the current screen; false when no video is ready or no screen.
    bool Show(World& world, const std::string& placement, const Extra& extra);

    RewardVideoEvents& Listener() { return listener_; }

  private:
    RewardVideoEvents& listener_;
    std::set<std::string> ready_;
};

}  // namespace gs::online
