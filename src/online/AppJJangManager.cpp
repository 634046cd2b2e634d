/*
 * Gives the offerwall an identifier that stays the same from run to run. Awake gets it from
 * GetUniqueID and keeps it in uuid, which ShowContent reads later, so ShowContent is useful only
 * after Awake.
 */
#include "online/AppJJangManager.h"

#include <chrono>
#include <cmath>
#include <random>

#include "core/CCommon.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/util/Log.h"
#include "online/DeviceId.h"

namespace gs::online {
namespace {

// The platform code of the desktop build.
constexpr int kDesktopPlatform = 13;

int64_t UnixSecondsNow() {
    using namespace std::chrono;
    // Rounds to the nearest second rather than cutting off: 10.6 becomes 11.
    return static_cast<int64_t>(
        std::llround(duration<double>(system_clock::now().time_since_epoch()).count()));
}

}  // namespace

AppJJangManager* AppJJangManager::instance = nullptr;

void AppJJangManager::Fields(FieldVisitor& fields) {
    fields("uuid", uuid)("callbackObjectName", callbackObjectName);
}

std::string AppJJangManager::GetUniqueID() {
    // Not the game's random streams: the identifier must not change any game.
    std::random_device entropy;
    // Used only if no identifier is stored yet. Two 32-bit draws form the 64 random bits, and the
    // first is widened before the shift because shifting a 32-bit value by 32 is undefined.
    const std::string candidate =
        MakeDeviceIdCandidate(static_cast<int>(CCommon::language), kDesktopPlatform,
                              UnixSecondsNow(), (uint64_t{entropy()} << 32) | entropy());
    if (PlayerPrefs::HasKey(kUuidKey)) return PlayerPrefs::GetString(kUuidKey);
    PlayerPrefs::SetString(kUuidKey, candidate);
    PlayerPrefs::Save();
    return candidate;
}

void AppJJangManager::Awake() {
    instance = this;
    uuid = GetUniqueID();
    Log::Write("offerwall started (test mode off) for " + uuid + ", callbacks to " +
               callbackObjectName);
    init = true;
}

void AppJJangManager::OnDestroy() {
    // A later instance may have replaced this one in Awake and must stay registered.
    if (instance == this) instance = nullptr;
}

void AppJJangManager::ShowContent() { Log::Write("offerwall: offer list opened for " + uuid); }

}  // namespace gs::online
