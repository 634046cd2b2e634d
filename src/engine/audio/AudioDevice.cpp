/*
 * Stores volume and mute separately, then tells the backend through OnGainChanged that the gain
 * may differ.
 */
#include "engine/audio/AudioDevice.h"

namespace gs {

void AudioDevice::SetMasterVolume(float volume) {
    master_ = ClampVolume(volume);
    OnGainChanged();
}

void AudioDevice::SetMuted(bool muted) {
    muted_ = muted;
    OnGainChanged();
}

}  // namespace gs
