#pragma once
// Reads a WAV file (any encoding SDL understands: 8/16/24/32-bit PCM, float, ADPCM) and converts
// it to float samples in the given rate and channel count. Needs no open audio device.
#include <string>

#include "engine/audio/SoundClip.h"

namespace gs {

// Throws AudioError naming the file: missing, not a WAV file, unsupported encoding, no samples.
SoundClip LoadWavFile(const std::string& file, const ClipFormat& target);

}  // namespace gs
