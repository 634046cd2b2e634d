/*
 * Builds the complete WAV file in memory, a 44-byte header followed by the samples, and writes it
 * to disk in one go, replacing an existing file.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace gs::soundgen {
namespace {

// Lowest byte first, as WAV requires: 44100 is 0xAC44 and goes out as 44 AC.
void Put(std::vector<char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

void WriteMonoWav16(const std::string& file, int sampleRate, const std::vector<float>& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    std::vector<char> out;
    PutTag(out, "RIFF");
    // The size of all that follows this field: 36 more header bytes plus the data, so 1000 samples
    // give 2036.
    Put(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);  // integer PCM
    Put(out, 1, 2);  // mono
    Put(out, rate, 4);
    Put(out, rate * 2, 4);  // bytes per second
    Put(out, 2, 2);         // bytes per frame
    Put(out, 16, 2);        // bits per sample
    PutTag(out, "data");
    Put(out, dataBytes, 4);
    for (float sample : samples) {
        // Clamping comes first so the result fits 16 bits; -1 becomes -32767 and 0.5 becomes
        // 16384.
        const auto value =
            static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        Put(out, static_cast<std::uint16_t>(value), 2);
    }
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(out.data(), static_cast<std::streamsize>(out.size()));
    // A failed open also ends up here, since writing to an unopened stream leaves it in a failed
    // state.
    if (!stream) throw std::runtime_error(file + ": cannot be written");
}

}  // namespace gs::soundgen
