#pragma once
// Writes mono 16-bit PCM WAV files.
#include <string>
#include <vector>

namespace gs::soundgen {

// Samples in -1..1 (clamped). Throws std::runtime_error naming the file when it cannot be written.
void WriteMonoWav16(const std::string& file, int sampleRate, const std::vector<float>& samples);

}  // namespace gs::soundgen
