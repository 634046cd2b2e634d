/*
 * Loads a WAV file through SDL and converts it to interleaved floats. LoadWavFile checks the
 * target layout, reads the file, trims it to whole frames and hands the bytes to ConvertToFloat.
 * Failures they detect leave through Fail as an AudioError that starts with the file name.
 */
#include "engine/audio/WavLoader.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <memory>
#include <vector>

namespace gs {
namespace {

struct WavBufferDeleter {
    void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};
using WavBuffer = std::unique_ptr<Uint8, WavBufferDeleter>;

[[noreturn]] void Fail(const std::string& file, const std::string& reason) {
    throw AudioError(file + ": " + reason);
}

// The file's bytes converted to float samples of the target layout.
std::vector<float> ConvertToFloat(const std::string& file, const SDL_AudioSpec& source,
                                  const Uint8* data, Uint32 length, const ClipFormat& target) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq, AUDIO_F32SYS,
                          static_cast<Uint8>(target.channels), target.sampleRate) < 0) {
        Fail(file, std::string("cannot convert its samples: ") + SDL_GetError());
    }
    // SDL converts in place and the data may grow on the way, so the buffer is len_mult times the
    // input.
    std::vector<Uint8> work(static_cast<std::size_t>(length) *
                            static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), data, length);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) < 0) {
        Fail(file, std::string("cannot convert its samples: ") + SDL_GetError());
    }
    // When source and target already match, needed is 0 and the copied bytes are the result;
    // otherwise len_cvt tells how many bytes came out.
    const std::size_t bytes = cvt.needed != 0 ? static_cast<std::size_t>(cvt.len_cvt) : length;
    std::vector<float> samples(bytes / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return samples;
}

}  // namespace

SoundClip LoadWavFile(const std::string& file, const ClipFormat& target) {
    if (target.sampleRate <= 0 || target.channels <= 0 || target.channels > 8) {
        Fail(file, "cannot be converted to " + std::to_string(target.channels) + " channels at " +
                       std::to_string(target.sampleRate) + " Hz");
    }
    SDL_AudioSpec source;
    Uint8* raw = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.c_str(), &source, &raw, &length) == nullptr) {
        Fail(file, std::string("not a readable WAV file (") + SDL_GetError() + ")");
    }
    // Takes ownership before the checks below can throw, so SDL's buffer is freed on failure as
    // well.
    const WavBuffer data(raw);
    // 16-bit stereo takes 4 bytes a frame, so 10 bytes of data are trimmed to 8, and fewer than 4
    // count as no samples.
    const std::size_t frameBytes =
        static_cast<std::size_t>(SDL_AUDIO_BITSIZE(source.format) / 8) * source.channels;
    if (frameBytes == 0 || length < frameBytes) Fail(file, "holds no samples");
    length -= static_cast<Uint32>(length % frameBytes);  // a torn last frame is dropped

    SoundClip clip;
    clip.name = file;
    clip.format = target;
    clip.samples = ConvertToFloat(file, source, data.get(), length, target);
    // Checked again after conversion, since resampling a very short sound to a lower rate can
    // leave less than one frame.
    if (clip.Frames() == 0) Fail(file, "holds no samples");
    return clip;
}

}  // namespace gs
