/*
 * Drives a voice pool by hand and compares the mixed samples exactly. The tests start constant
 * clips and pull frames through MixFrames, and those pulls are what move playback and fades
 * forward. Because the clip is constant, the output shows the gain alone and a fade can be read
 * from the numbers. A voice that is stopped or stolen counts as not playing at once, although it
 * still sounds until its fade is over.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "AudioTestSupport.h"
#include "engine/audio/VoicePool.h"

namespace gs {
namespace {

// At 1000 Hz a frame lasts one millisecond, so 0.004 s is 4 frames and 0.008 s is 8.
constexpr ClipFormat kMono{1000, 1};

// A pool of 1000 Hz mono voices whose stops fade over 4 frames.
VoicePool SmallPool(std::size_t maxVoices) { return VoicePool(maxVoices, kMono, 0.004); }

std::vector<float> MixFrames(VoicePool& pool, std::size_t frames, float gain = 1.0f) {
    std::vector<float> out(frames, 123.0f);  // Mix must clear what was there
    pool.Mix(out, gain);
    return out;
}

TEST(VoicePool, AFullPoolStealsTheOldestVoiceFirst) {
    VoicePool pool = SmallPool(3);
    const auto clip = test::ConstantClip(100, 0.1f);
    std::vector<VoiceId> ids;
    for (int i = 0; i < 3; ++i) {
        const auto started = pool.Start(clip, {});
        EXPECT_EQ(started.stolen, kNoVoice);
        ids.push_back(started.id);
    }
    const auto fourth = pool.Start(clip, {});
    const auto fifth = pool.Start(clip, {});

    EXPECT_EQ(fourth.stolen, ids[0]);
    EXPECT_EQ(fifth.stolen, ids[1]);
    EXPECT_FALSE(pool.IsPlaying(ids[0]));
    EXPECT_FALSE(pool.IsPlaying(ids[1]));
    EXPECT_TRUE(pool.IsPlaying(ids[2]));
    EXPECT_TRUE(pool.IsPlaying(fourth.id));
    EXPECT_TRUE(pool.IsPlaying(fifth.id));
    EXPECT_EQ(pool.PlayingCount(), 3u);
}

TEST(VoicePool, IdsAreDistinctAndNeverZero) {
    VoicePool pool = SmallPool(1);
    // With room for one voice the second start steals the first, so the ids must differ even when
    // a voice is replaced.
    const auto clip = test::ConstantClip(10, 0.1f);
    const VoiceId first = pool.Start(clip, {}).id;
    const VoiceId second = pool.Start(clip, {}).id;
    EXPECT_NE(first, kNoVoice);
    EXPECT_NE(first, second);
}

TEST(VoicePool, AStolenVoiceFadesOutWhileTheNewOnePlays) {
    VoicePool pool = SmallPool(1);
    pool.Start(test::ConstantClip(100, 1.0f), {});
    // Moves the old voice into its clip, so that it is stolen while already sounding.
    MixFrames(pool, 2);
    pool.Start(test::ConstantClip(100, 0.5f), {});
    // Old voice: 1, 0.75, 0.5, 0.25 over its 4-frame fade, then gone; the new one adds 0.5.
    EXPECT_EQ(MixFrames(pool, 6), (std::vector<float>{1.5f, 1.25f, 1.0f, 0.75f, 0.5f, 0.5f}));
}

TEST(VoicePool, StopFadesTheVoiceAndReportsUnknownVoices) {
    VoicePool pool = SmallPool(2);
    const VoiceId id = pool.Start(test::ConstantClip(100, 1.0f), {}).id;
    EXPECT_TRUE(pool.Stop(id));
    EXPECT_FALSE(pool.IsPlaying(id));
    EXPECT_FALSE(pool.Stop(id));
    EXPECT_FALSE(pool.Stop(kNoVoice));
    // The first frame after the stop is still at full level and each later one loses a quarter, so
    // the fifth is the first silent one.
    EXPECT_EQ(MixFrames(pool, 5), (std::vector<float>{1.0f, 0.75f, 0.5f, 0.25f, 0.0f}));
}

TEST(VoicePool, StopAllSilencesEveryVoice) {
    VoicePool pool = SmallPool(4);
    const VoiceId a = pool.Start(test::ConstantClip(100, 0.2f), {}).id;
    const VoiceId b = pool.Start(test::ConstantClip(100, 0.2f), {}).id;
    pool.StopAll();
    EXPECT_FALSE(pool.IsPlaying(a));
    EXPECT_FALSE(pool.IsPlaying(b));
    EXPECT_EQ(pool.PlayingCount(), 0u);
    // Lets the 4-frame fades run out before silence is expected.
    MixFrames(pool, 4);
    EXPECT_EQ(MixFrames(pool, 3), (std::vector<float>{0, 0, 0}));
}

TEST(VoicePool, AVoiceEndsWithItsClip) {
    VoicePool pool = SmallPool(2);
    const VoiceId id = pool.Start(test::ConstantClip(5, 0.5f), {}).id;
    MixFrames(pool, 4);
    EXPECT_TRUE(pool.IsPlaying(id));
    // Four of the clip's five frames are used up, so one still sounds and the rest of the buffer
    // is zero.
    EXPECT_EQ(MixFrames(pool, 4), (std::vector<float>{0.5f, 0, 0, 0}));
    EXPECT_FALSE(pool.IsPlaying(id));
}

TEST(VoicePool, MaxSecondsCutsTheClipWithAFade) {
    VoicePool pool = SmallPool(1);
    // The limit is 8 frames and the fade lies inside it: frames 0 to 3 play in full, 4 to 7 go 1,
    // 0.75, 0.5, 0.25, and frame 8 is silent.
    const VoiceId id = pool.Start(test::ConstantClip(100, 1.0f), {1.0f, 0.008f}).id;
    EXPECT_EQ(MixFrames(pool, 10), (std::vector<float>{1, 1, 1, 1, 1, 0.75f, 0.5f, 0.25f, 0, 0}));
    EXPECT_FALSE(pool.IsPlaying(id));
}

TEST(VoicePool, VolumesAreClampedAndCanChangeWhilePlaying) {
    VoicePool pool = SmallPool(1);
    // A volume of 4 is held to 1, so the mix gives 0.5 * 1 * 0.5 = 0.25; unclamped it would be 1.
    // A time limit of zero does not cut the voice short.
    const VoiceId id = pool.Start(test::ConstantClip(100, 0.5f), {4.0f, 0.0f}).id;
    EXPECT_EQ(MixFrames(pool, 1, 0.5f), std::vector<float>{0.25f});
    EXPECT_TRUE(pool.SetVolume(id, 0.5f));
    EXPECT_EQ(MixFrames(pool, 1), std::vector<float>{0.25f});
    EXPECT_FALSE(pool.SetVolume(id + 1, 0.5f));
}

TEST(VoicePool, RefusesWhatItCannotPlay) {
    EXPECT_THROW(VoicePool(0, kMono, 0.0), std::invalid_argument);
    VoicePool pool = SmallPool(1);
    EXPECT_THROW(pool.Start(nullptr, {}), std::invalid_argument);
    // Start does not convert: a clip whose channel count or rate differs from the pool's is
    // refused.
    EXPECT_THROW(pool.Start(test::ConstantClip(10, 0.1f, {1000, 2}), {}), std::invalid_argument);
    EXPECT_THROW(pool.Start(test::ConstantClip(10, 0.1f, {44100, 1}), {}), std::invalid_argument);
}

}  // namespace
}  // namespace gs
