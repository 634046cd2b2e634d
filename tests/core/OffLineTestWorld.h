#pragma once
// Shared set-up of the offline-reward, network-time and gift-box tests: a scene, a fixed device
// clock, network settings that point at loopback only, and the game's statics of those classes
// reset. The loopback servers of the network tests are compiled in (OffLineTestWorld.cpp).
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/NetworkTime.h"
#include "engine/scene/World.h"
#include "net/NetTestSupport.h"

namespace gs {
class CdkeyReward;
class OffLineReward;
}  // namespace gs

namespace gs::test {

// 2024-03-01 12:00:00 UTC.
inline const UtcMillis kDeviceUtcNow =
    UtcMillis(std::chrono::sys_days(std::chrono::year(2024) / 3 / 1) + std::chrono::hours(12));

class GiftTest : public CoreTest {
  protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    World& GetWorld() { return *world_; }
    // A new object with the component; its Start runs on the next frame.
    OffLineReward& AddOffLineReward();
    CdkeyReward& AddCdkeyReward();
    // One frame of no length: runs the Start of components added since the last frame.
    void StartComponents();

    // The device clock reads deviceUtc_ with the zone offset localOffset_.
    void SetDeviceUtc(UtcMillis utc) { deviceUtc_ = utc; }
    void SetLocalOffset(std::chrono::seconds offset) { localOffset_ = offset; }
    UtcMillis DeviceUtc() const { return deviceUtc_; }
    int64_t DeviceUnixSeconds() const;

    // Whether a log line since the last Log::Clear equals `line`.
    static bool Logged(const std::string& line);

  private:
    std::unique_ptr<World> world_;
    UtcMillis deviceUtc_ = kDeviceUtcNow;
    std::chrono::seconds localOffset_{0};
    std::vector<std::pair<std::string, std::string>> savedSettings_;
};

}  // namespace gs::test
