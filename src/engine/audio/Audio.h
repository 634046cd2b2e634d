#pragma once
// The device the game's sounds go through, reachable from anywhere on the main thread (the
// sound option of the map screen sets its master volume; the battle plays through it).
#include <memory>

#include "engine/audio/AudioDevice.h"

namespace gs {

class Audio {
  public:
    // The installed device, or a null device when none was installed.
    static AudioDevice& Device();
    // Makes `device` the current one (nullptr goes back to a null device); the previous one is
    // closed. The master volume and mute carry over to the new device.
    static void Install(std::unique_ptr<AudioDevice> device);
};

}  // namespace gs
