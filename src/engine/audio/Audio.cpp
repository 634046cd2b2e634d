/*
 * Holds the current device in a function-local static that starts as a NullAudio, so Device() has
 * something to return before the first Install.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/NullAudio.h"

namespace gs {
namespace {

std::unique_ptr<AudioDevice>& Current() {
    static std::unique_ptr<AudioDevice> device = std::make_unique<NullAudio>();
    return device;
}

}  // namespace

AudioDevice& Audio::Device() { return *Current(); }

void Audio::Install(std::unique_ptr<AudioDevice> device) {
    if (!device) device = std::make_unique<NullAudio>();
    // Volume and mute are copied before the move below destroys the old device.
    device->SetMasterVolume(Current()->MasterVolume());
    device->SetMuted(Current()->Muted());
    Current() = std::move(device);
}

}  // namespace gs
