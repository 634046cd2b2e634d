#pragma once
// The mixer's pure parts: one voice added into a float buffer, and float samples written out in
// the device's format. No locks, no allocation: these run on the audio thread.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/AudioTypes.h"
#include "engine/audio/SoundClip.h"

namespace gs {

// One sound being played: where it is in its clip and where it ends. From fadeStart to endFrame
// its gain falls linearly to zero (a stop or a cut without a click); fadeStart == endFrame plays
// the clip at full volume to its end.
struct Voice {
    VoiceId id = kNoVoice;
    std::shared_ptr<const SoundClip> clip;
    std::size_t frame = 0;
    std::size_t endFrame = 0;
    std::size_t fadeStart = 0;
    float volume = 1.0f;

    bool Finished() const { return frame >= endFrame; }
};

// Adds the voice's next frames, scaled by its volume and `gain`, into `out` (interleaved, in the
// clip's channel count) and advances it. A voice that ends mid-buffer adds nothing after its end.
void MixVoice(Voice& voice, std::span<float> out, float gain);

// Writes `mixed` to a device stream of the same sample count, clamping to -1..1.
void WriteSamples(std::span<const float> mixed, SampleFormat format,
                  std::span<std::uint8_t> stream);

// Bytes one sample takes in the format.
std::size_t SampleBytes(SampleFormat format);

}  // namespace gs
