#pragma once
// What the battle's sound objects play through. The game installs a player that reaches the
// audio device; until one is installed (headless runs, tests) the silent player is used.
// Main thread only.
#include <string_view>

#include "engine/scene/Math.h"

namespace gs {

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;

    // Starts the sound of a resource path ("Sound/sfxPrefab_getGold") at a world position; it
    // ends after `seconds` at the latest.
    virtual void Play(std::string_view resourcePath, Vec3 position, float seconds) = 0;

    // The installed player, or the silent one.
    static SoundPlayer& Current();
    // Installs a player (nullptr: back to the silent one). The caller keeps it alive while it is
    // installed and uninstalls it before it goes away.
    static void Install(SoundPlayer* player);
};

// Plays nothing.
class NullSoundPlayer final : public SoundPlayer {
  public:
    void Play(std::string_view /*resourcePath*/, Vec3 /*position*/, float /*seconds*/) override {}
};

}  // namespace gs
