/*
 * Does the per-sample arithmetic between decoded clips and the device's byte stream. MixVoice adds
 * onto whatever the buffer already holds, so the caller zeroes it once and then runs each voice
 * over it. Sums may pass 1 along the way; WriteSamples brings them back into range only at the
 * end.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gs {
namespace {

float FadeAt(const Voice& voice, std::size_t frame) {
    if (frame < voice.fadeStart) return 1.0f;
    // Reached only from fadeStart on: with fadeStart 100 and endFrame 104, frames 100 to 103 get
    // 1, 0.75, 0.5 and 0.25. A voice without a fade returns above for every frame before its end,
    // so MixVoice never divides by a zero length here.
    const auto length = static_cast<float>(voice.endFrame - voice.fadeStart);
    return static_cast<float>(voice.endFrame - frame) / length;
}

// Within -1..1; a sample that is not a number (a broken float file) becomes silence.
float ClampSample(float sample) {
    // std::clamp would let NaN through, and casting that to an integer is undefined.
    if (std::isnan(sample)) return 0.0f;
    return std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace

void MixVoice(Voice& voice, std::span<float> out, float gain) {
    if (!voice.clip || voice.Finished()) return;
    const auto channels = static_cast<std::size_t>(voice.clip->format.channels);
    const std::size_t outFrames = out.size() / channels;
    const std::size_t count = std::min(outFrames, voice.endFrame - voice.frame);
    const float* source = voice.clip->samples.data() + voice.frame * channels;
    const float level = voice.volume * gain;
    for (std::size_t i = 0; i < count; ++i) {
        const float scale = level * FadeAt(voice, voice.frame + i);
        for (std::size_t c = 0; c < channels; ++c) {
            out[i * channels + c] += source[i * channels + c] * scale;
        }
    }
    voice.frame += count;
}

void WriteSamples(std::span<const float> mixed, SampleFormat format,
                  std::span<std::uint8_t> stream) {
    const std::size_t count = std::min(mixed.size(), stream.size() / SampleBytes(format));
    std::uint8_t* cursor = stream.data();
    for (std::size_t i = 0; i < count; ++i) {
        if (format == SampleFormat::Int16) {
            // Scaling by 32767 keeps both ends within 16 bits: 1 gives 32767 and -1 gives -32767.
            const auto value = static_cast<std::int16_t>(ClampSample(mixed[i]) * 32767.0f);
            std::memcpy(cursor, &value, sizeof value);
            cursor += sizeof value;
        } else {
            const float value = ClampSample(mixed[i]);
            std::memcpy(cursor, &value, sizeof value);
            cursor += sizeof value;
        }
    }
}

std::size_t SampleBytes(SampleFormat format) {
    return format == SampleFormat::Int16 ? sizeof(std::int16_t) : sizeof(float);
}

}  // namespace gs
