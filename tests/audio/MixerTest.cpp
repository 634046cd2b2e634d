/*
 * Checks the mixing arithmetic on hand-made voices and buffers, with no audio device involved.
 * MixVoice adds a voice to what the buffer already holds and moves the voice's position on, so the
 * tests start from zeroed buffers and may call it repeatedly. WriteSamples is tested apart, by
 * copying its byte stream back into typed samples.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "AudioTestSupport.h"
#include "engine/audio/Mixer.h"

namespace gs {
namespace {

Voice VoiceOf(std::shared_ptr<const SoundClip> clip, float volume) {
    Voice voice;
    voice.id = 1;
    // Starting the fade at the end frame means no fade at all. The length has to be read before
    // the clip is moved into the voice below.
    voice.endFrame = voice.fadeStart = clip->Frames();
    voice.volume = volume;
    voice.clip = std::move(clip);
    return voice;
}

TEST(Mixer, TwoVoicesAddScaledByTheirVolumeAndTheGain) {
    Voice steady = VoiceOf(test::ConstantClip(6, 0.5f), 0.5f);
    Voice ramp = VoiceOf(test::ClipOf({0.1f, 0.2f, 0.3f, 0.4f}), 1.0f);
    std::vector<float> out(6, 0.0f);

    // The steady voice gives 0.5 * 0.5 * 0.8 = 0.2 in each frame; the ramp's first sample adds 0.1
    // * 0.8 = 0.08, hence 0.28.
    MixVoice(steady, out, 0.8f);
    MixVoice(ramp, out, 0.8f);

    // The ramp ends after four frames: the last two hold the steady voice alone.
    const std::vector<float> expected{0.28f, 0.36f, 0.44f, 0.52f, 0.2f, 0.2f};
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1e-6) << i;
    EXPECT_TRUE(ramp.Finished());
    EXPECT_TRUE(steady.Finished());
}

TEST(Mixer, AVoiceContinuesWhereTheLastBufferLeftOff) {
    Voice voice = VoiceOf(test::ClipOf({1, 2, 3, 4, 5}), 1.0f);
    std::vector<float> first(3, 0.0f);
    std::vector<float> second(3, 0.0f);
    MixVoice(voice, first, 1.0f);
    MixVoice(voice, second, 1.0f);
    EXPECT_EQ(first, (std::vector<float>{1, 2, 3}));
    // Only two samples were left, so the third slot keeps the zero it started with.
    EXPECT_EQ(second, (std::vector<float>{4, 5, 0}));
}

TEST(Mixer, StereoFramesKeepTheirChannels) {
    Voice voice = VoiceOf(test::ClipOf({0.25f, -0.25f, 0.5f, -0.5f}, {1000, 2}), 1.0f);
    std::vector<float> out(4, 0.0f);
    MixVoice(voice, out, 1.0f);
    EXPECT_EQ(out, (std::vector<float>{0.25f, -0.25f, 0.5f, -0.5f}));
}

TEST(Mixer, AFadeFallsLinearlyToSilenceAtTheEnd) {
    Voice voice = VoiceOf(test::ConstantClip(10, 1.0f), 1.0f);
    // The fade spans 6 - 2 = 4 frames and loses a quarter per frame: frame 2 is still 1, frame 3
    // is 0.75, frame 5 is 0.25. The clip's own frames from 6 on are not heard.
    voice.fadeStart = 2;
    voice.endFrame = 6;
    std::vector<float> out(8, 0.0f);
    MixVoice(voice, out, 1.0f);
    EXPECT_EQ(out, (std::vector<float>{1, 1, 1, 0.75f, 0.5f, 0.25f, 0, 0}));
}

TEST(Mixer, SixteenBitOutputClampsAndSilencesBrokenSamples) {
    const std::vector<float> mixed{
        -2.0f, -1.0f, 0.0f, 0.5f, 1.0f, 3.0f, std::numeric_limits<float>::quiet_NaN()};
    std::vector<std::uint8_t> stream(mixed.size() * 2);
    WriteSamples(mixed, SampleFormat::Int16, stream);
    std::vector<std::int16_t> written(mixed.size());
    std::memcpy(written.data(), stream.data(), stream.size());
    // Full scale is 32767 on both sides, so -1 gives -32767 and not -32768. Half scale is 16383.5
    // and loses its fraction; NaN becomes 0.
    EXPECT_EQ(written, (std::vector<std::int16_t>{-32767, -32767, 0, 16383, 32767, 32767, 0}));
}

TEST(Mixer, FloatOutputClampsAndSilencesBrokenSamples) {
    const std::vector<float> mixed{-1.5f, 0.25f, 1.5f, std::numeric_limits<float>::quiet_NaN()};
    std::vector<std::uint8_t> stream(mixed.size() * sizeof(float));
    WriteSamples(mixed, SampleFormat::Float32, stream);
    std::vector<float> written(mixed.size());
    std::memcpy(written.data(), stream.data(), stream.size());
    EXPECT_EQ(written, (std::vector<float>{-1.0f, 0.25f, 1.0f, 0.0f}));
}

}  // namespace
}  // namespace gs
