#pragma once
// Small types shared by every audio backend.
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace gs {

// Names one started sound. Ids are never reused within a device; 0 means "nothing started".
using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

struct PlayParams {
    float volume = 1.0f;      // 0..1, multiplied by the master volume
    float maxSeconds = 0.0f;  // cut the sound (with a short fade) after this long; 0 plays it all

    bool operator==(const PlayParams&) const = default;
};

// Sample layout of the output device and of clips converted for it.
enum class SampleFormat { Int16, Float32 };

struct ClipFormat {
    int sampleRate = 44100;
    int channels = 2;
};

// A sound file that cannot be used, or a device that cannot be opened; the text names the file.
class AudioError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Volumes are kept within 0..1; anything that is not a number counts as silence.
inline float ClampVolume(float volume) {
    if (!std::isfinite(volume) || volume <= 0.0f) return 0.0f;
    return volume >= 1.0f ? 1.0f : volume;
}

}  // namespace gs
