/*
 * Gives each gift test a fresh scene, a device clock that the test controls, network settings
 * aimed at closed loopback ports, and cleared statics. SetUp stores the old settings before it
 * overwrites them, resets the statics, installs the clock and creates the scene last. TearDown
 * drops the scene first, then removes the clock and puts the settings back. Components from the
 * Add helpers wait for StartComponents, which steps the scene by zero time.
 */
#include "core/OffLineTestWorld.h"

#include <sys/socket.h>

#include <algorithm>

#include "core/CdkeyReward.h"
#include "core/OffLineReward.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/World.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Log.h"
#include "engine/util/Settings.h"

// The loopback HTTP server and UDP responder of the network tests, built into this program too.
#include "net/NetTestSupport.cpp"

namespace gs::test {
namespace {

// Settings the tests change; they are put back after each test.
const char* const kTouchedTextSettings[] = {"net.web_time_url", "net.ntp_host",
                                            "gift.newcomer_code", "gift.hidden_code"};
const char* const kTouchedIntSettings[] = {"net.ntp_port", "net.ntp_timeout_ms"};

void ResetGiftStatics() {
    OffLineReward::ad_limit_int = 0;
    OffLineReward::free_gem_limit = 0;
    for (int num = 0; num < OffLineReward::kOnlineGiftCount; ++num) {
        OffLineReward::OnlineRewardFlag(num) = 0;
    }
    CdkeyReward::auto_seal_toggle_bool = false;
    // NetworkTime is one instance for the whole process, so a time obtained in one test would
    // otherwise still count in the next.
    NTP::NetworkTime& ntp = NTP::NetworkTime::GetInstance();
    ntp.initTime = {};
    ntp.initLocalTime.reset();
    ntp.lastQueryOk = false;
    NTP::NetworkTime::InsteadLocalTime.reset();
}

}  // namespace

void GiftTest::SetUpTestSuite() {
    CoreTest::SetUpTestSuite();
    // A scene needs the game's physics layers, which the fixture folder does not carry.
    static const bool loaded = [] {
        // The content root is global, so it is swapped only while the layers are read and then put
        // back. The static initializer runs this once per process, however often the suite set-up
        // is called.
        const std::string fixtures = ContentPaths::ContentRoot();
        ContentPaths::SetContentRoot(std::string(GS_SOURCE_DIR) + "/content");
        PhysicsLayers::Game();
        ContentPaths::SetContentRoot(fixtures);
        return true;
    }();
    (void)loaded;
}

void GiftTest::SetUp() {
    CoreTest::SetUp();
    for (const char* key : kTouchedTextSettings) {
        savedSettings_.emplace_back(key, Settings::String(key));
    }
    for (const char* key : kTouchedIntSettings) {
        savedSettings_.emplace_back(key, std::to_string(Settings::Int(key)));
    }
    // Nothing may leave the machine: the web time and NTP point at closed loopback ports.
    Settings::Set("net.web_time_url",
                  "http://127.0.0.1:" + std::to_string(UnusedPort(SOCK_STREAM)) + "/");
    Settings::Set("net.ntp_host", "127.0.0.1");
    Settings::Set("net.ntp_port", std::to_string(UnusedPort(SOCK_DGRAM)));
    Settings::Set("net.ntp_timeout_ms", "300");
    ResetGiftStatics();
    // The lambdas read the members on every call, so SetDeviceUtc and SetLocalOffset also work in
    // the middle of a test. They hold this, which is why TearDown has to replace them before the
    // fixture is gone.
    DeviceClock::Set([this] { return deviceUtc_; }, [this](UtcMillis) { return localOffset_; });
    world_ = std::make_unique<World>();
}

void GiftTest::TearDown() {
    world_.reset();
    DeviceClock::Set({}, {});
    for (const auto& [key, value] : savedSettings_) Settings::Set(key, value);
    CoreTest::TearDown();
}

OffLineReward& GiftTest::AddOffLineReward() {
    return world_->CreateObject("OffLineReward").AddComponent<OffLineReward>();
}

CdkeyReward& GiftTest::AddCdkeyReward() {
    return world_->CreateObject("CdkeyReward").AddComponent<CdkeyReward>();
}

void GiftTest::StartComponents() { world_->Step(0); }

int64_t GiftTest::DeviceUnixSeconds() const {
    // Rounds down rather than toward zero, so half a second before 1970 gives -1, not 0.
    return std::chrono::floor<std::chrono::seconds>(deviceUtc_).time_since_epoch().count();
}

bool GiftTest::Logged(const std::string& line) {
    const std::vector<std::string> lines = Log::All();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace gs::test
