/*
 * Writes small WAV files into a scratch folder, loads them with a chosen target rate and channel
 * count, and checks the float samples that come back. One parameterised test runs the same signal
 * through several encodings, so a single set of expectations serves them all. Refusals go through
 * ErrorOf, which turns the loader's exception into text that must contain the file's path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioTestSupport.h"
#include "engine/audio/WavLoader.h"

namespace gs {
namespace {

using test::WavBytes;
using test::WavSpec;

std::string ErrorOf(const std::string& file, ClipFormat target = {22050, 1}) {
    try {
        LoadWavFile(file, target);
    } catch (const AudioError& error) {
        return error.what();
    }
    // This text holds no path, so a file that loads by mistake fails the search for its name.
    // Exceptions of other types are not caught and fail the test themselves.
    return "loaded without error";
}

TEST(WavLoader, ReadsSixteenBitMonoAsItStands) {
    test::ScratchFolder folder;
    const std::string file =
        folder.Write("tone.wav", WavBytes({}, test::Int16Bytes({0, 16384, -16384, 32767, -32768})));

    const SoundClip clip = LoadWavFile(file, {22050, 1});

    EXPECT_EQ(clip.name, file);
    EXPECT_EQ(clip.format.sampleRate, 22050);
    EXPECT_EQ(clip.format.channels, 1);
    // Samples are divided by 32768, so -32768 gives exactly -1 while 32767 stays just below 1.
    const std::vector<float> expected{0.0f, 0.5f, -0.5f, 32767.0f / 32768.0f, -1.0f};
    // Stops the test on a wrong size, since the loop indexes both vectors.
    ASSERT_EQ(clip.samples.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(clip.samples[i], expected[i], 1e-4) << i;
}

struct EncodingCase {
    const char* name;
    WavSpec spec;
    std::vector<std::uint8_t> data;  // four frames of a constant half-scale sample
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EncodingCase; it makes failures show the case name instead of raw bytes.
void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.name; }

class WavEncodings : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(WavEncodings, ConvertToTheDeviceLayout) {
    test::ScratchFolder folder;
    const std::string file = folder.Write("sound.wav", WavBytes(GetParam().spec, GetParam().data));

    const SoundClip clip = LoadWavFile(file, {22050, 2});

    EXPECT_EQ(clip.format.channels, 2);
    ASSERT_EQ(clip.Frames(), 4u);
    // Covers both channels, so a mono source must fill the two alike. The tolerance leaves room
    // for 8-bit data, whose step is 1/128, about 0.008.
    for (float sample : clip.samples) EXPECT_NEAR(sample, 0.5f, 1e-2);
}

// Each spec gives rate, channels, bits and the WAV format tag, 1 for PCM and 3 for float. Unsigned
// 8-bit audio is centred on 128, so 192 means (192 - 128) / 128 = 0.5. Stereo needs eight values
// for four frames.
INSTANTIATE_TEST_SUITE_P(
    Encodings, WavEncodings,
    ::testing::Values(
        EncodingCase{"int16", {22050, 1, 16, 1}, test::Int16Bytes({16384, 16384, 16384, 16384})},
        EncodingCase{"uint8", {22050, 1, 8, 1}, {192, 192, 192, 192}},
        EncodingCase{"float32", {22050, 1, 32, 3}, test::Float32Bytes({0.5f, 0.5f, 0.5f, 0.5f})},
        EncodingCase{"stereo",
                     {22050, 2, 16, 1},
                     test::Int16Bytes({16384, 16384, 16384, 16384, 16384, 16384, 16384, 16384})}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(WavLoader, ResamplesToTheDeviceRate) {
    test::ScratchFolder folder;
    const std::string file = folder.Write(
        "long.wav", WavBytes({}, test::Int16Bytes(std::vector<std::int16_t>(2205, 8192))));

    const SoundClip clip = LoadWavFile(file, {44100, 1});

    // A tenth of a second stays a tenth of a second.
    EXPECT_NEAR(static_cast<double>(clip.Frames()), 4410.0, 8.0);
    // Read from the middle, away from the resampler's edges: 8192 / 32768 = 0.25.
    EXPECT_NEAR(clip.samples[clip.Frames() / 2], 0.25f, 1e-2);
}

TEST(WavLoader, BadFilesAreRefusedNamingTheFile) {
    test::ScratchFolder folder;
    std::vector<std::uint8_t> truncatedHeader = WavBytes({}, test::Int16Bytes({1, 2, 3}));
    // Twenty bytes are fewer than the 44 of a plain WAV header.
    truncatedHeader.resize(20);
    // Besides broken headers, the list has a well-formed file without samples and one that
    // declares a sample rate of 0.
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files{
        {"text.wav", {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e'}},
        {"empty.wav", {}},
        {"truncated.wav", truncatedHeader},
        {"nosamples.wav", WavBytes({}, {})},
        {"badrate.wav", WavBytes({0, 1, 16, 1}, test::Int16Bytes({1, 2}))},
    };
    for (const auto& [name, bytes] : files) {
        const std::string file = folder.Write(name, bytes);
        const std::string error = ErrorOf(file);
        EXPECT_NE(error.find(file), std::string::npos) << name << ": " << error;
    }
    const std::string missing = (folder.Path() / "missing.wav").string();
    EXPECT_NE(ErrorOf(missing).find(missing), std::string::npos);
}

TEST(WavLoader, RefusesATargetLayoutItCannotMake) {
    test::ScratchFolder folder;
    const std::string file = folder.Write("ok.wav", WavBytes({}, test::Int16Bytes({1, 2})));
    // The file itself is good, so the refusal comes from the target: first a rate of 0, then no
    // channels.
    EXPECT_NE(ErrorOf(file, {0, 1}).find(file), std::string::npos);
    EXPECT_NE(ErrorOf(file, {22050, 0}).find(file), std::string::npos);
}

}  // namespace
}  // namespace gs
