/*
 * Passes path and seconds to Audio::Device(), with a constant 1.0f beside the seconds.
 */
#include "battle/AudioSoundPlayer.h"

#include "engine/audio/Audio.h"

namespace gs {

void AudioSoundPlayer::Play(std::string_view resourcePath, Vec3 /*position*/, float seconds) {
    Audio::Device().Play(resourcePath, {1.0f, seconds});
}

}  // namespace gs
