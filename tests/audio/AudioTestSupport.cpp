/*
 * Builds the inputs of the audio tests: files in a temporary folder, WAV images assembled field by
 * field, and clips made directly in memory. The small Put helpers append to a byte vector in
 * little-endian order whatever the host's own order, and the WAV header and integer samples go
 * through them. A test typically encodes samples to bytes, wraps them in a header and writes the
 * result to the scratch folder.
 */
#include "AudioTestSupport.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <fstream>

namespace gs::test {
namespace {

void PutU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// Low half first, so 0x11223344 is stored as 44 33 22 11.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gs_audio_XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, hence the writable string; the finished
    // name is read back from it below.
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a scratch folder";
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // The overload taking an error code reports a failed removal there instead of throwing, which
    // a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::Write(const std::string& relative,
                                 const std::vector<std::uint8_t>& bytes) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return file.string();
}

std::vector<std::uint8_t> WavBytes(const WavSpec& spec, const std::vector<std::uint8_t>& data) {
    // Bytes in one frame across all channels: 2 channels of 16 bits give 4.
    const auto blockAlign = static_cast<std::uint32_t>(spec.channels * spec.bitsPerSample / 8);
    std::vector<std::uint8_t> out;
    PutTag(out, "RIFF");
    // The RIFF size leaves out the tag and the size field itself. It counts "WAVE" (4), the fmt
    // header and body (8 + 16), the data header (8) and the samples, so 4 sample bytes give 40.
    PutU32(out, static_cast<std::uint32_t>(4 + 8 + 16 + 8 + data.size()));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, static_cast<std::uint32_t>(spec.formatTag));
    PutU16(out, static_cast<std::uint32_t>(spec.channels));
    PutU32(out, static_cast<std::uint32_t>(spec.sampleRate));
    PutU32(out, static_cast<std::uint32_t>(spec.sampleRate) * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, static_cast<std::uint32_t>(spec.bitsPerSample));
    PutTag(out, "data");
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::vector<std::uint8_t> Int16Bytes(const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> out;
    for (std::int16_t sample : samples) PutU16(out, static_cast<std::uint16_t>(sample));
    return out;
}

std::vector<std::uint8_t> Float32Bytes(const std::vector<float>& samples) {
    std::vector<std::uint8_t> out;
    for (float sample : samples) {
        std::uint32_t bits = 0;
        // Copies the bit pattern; a cast would convert the number and turn 0.5 into 0.
        std::memcpy(&bits, &sample, sizeof bits);
        PutU32(out, bits);
    }
    return out;
}

std::shared_ptr<const SoundClip> ConstantClip(std::size_t frames, float value, ClipFormat format) {
    // Samples are interleaved, so 6 stereo frames need 12 values.
    return ClipOf(std::vector<float>(frames * static_cast<std::size_t>(format.channels), value),
                  format);
}

std::shared_ptr<const SoundClip> ClipOf(std::vector<float> samples, ClipFormat format) {
    auto clip = std::make_shared<SoundClip>();
    clip->name = "test clip";
    clip->format = format;
    clip->samples = std::move(samples);
    return clip;
}

}  // namespace gs::test
