#pragma once
// Shared pieces of the audio tests: a scratch folder, WAV files written byte by byte (so the
// loader is checked against the format itself, not against a writer of ours) and clips in code.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundClip.h"

namespace gs::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Writes the bytes to a file of the folder (making sub-folders) and returns its path.
    std::string Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) const;

  private:
    std::filesystem::path path_;
};

struct WavSpec {
    int sampleRate = 22050;
    int channels = 1;
    int bitsPerSample = 16;
    int formatTag = 1;  // 1 = integer PCM, 3 = IEEE float
};

// A complete RIFF/WAVE file holding `data` as its sample bytes.
std::vector<std::uint8_t> WavBytes(const WavSpec& spec, const std::vector<std::uint8_t>& data);
// Little-endian bytes of 16-bit samples.
std::vector<std::uint8_t> Int16Bytes(const std::vector<std::int16_t>& samples);
std::vector<std::uint8_t> Float32Bytes(const std::vector<float>& samples);

// A clip of the given layout whose every sample is `value`.
std::shared_ptr<const SoundClip> ConstantClip(std::size_t frames, float value,
                                              ClipFormat format = {1000, 1});
// A clip of the given samples (mono unless told).
std::shared_ptr<const SoundClip> ClipOf(std::vector<float> samples, ClipFormat format = {1000, 1});

}  // namespace gs::test
