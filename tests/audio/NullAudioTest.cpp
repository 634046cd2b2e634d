/*
 * Tests the silent device, which plays nothing but hands out voice ids and keeps a log of
 * requests, and then the global service that holds the current device. The log tests compare
 * recorded requests with the calls made, including a log of limited length. The volume tests cover
 * clamping and muting. The service test changes state shared by the whole process, so it puts the
 * volume and mute back at its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"

namespace gs {
namespace {

using Kind = AudioRequest::Kind;

TEST(NullAudio, RecordsEveryRequestInOrder) {
    NullAudio audio;
    const VoiceId gold = audio.Play("Sound/sfxPrefab_getGold", {0.5f, 0.5f});
    const VoiceId death = audio.Play("Sound/sfxPrefab_DieMonster");
    audio.SetVoiceVolume(death, 0.25f);
    audio.Stop(gold);
    audio.StopAll();

    EXPECT_NE(gold, kNoVoice);
    EXPECT_NE(gold, death);
    // Each entry holds kind, path, voice and a pair of volumes. Requests made by voice id leave
    // the path empty, and a volume change fills just the first number of the pair.
    const std::vector<AudioRequest> expected{
        {Kind::Play, "Sound/sfxPrefab_getGold", gold, {0.5f, 0.5f}},
        {Kind::Play, "Sound/sfxPrefab_DieMonster", death, {}},
        {Kind::SetVolume, "", death, {0.25f, 0.0f}},
        {Kind::Stop, "", gold, {}},
        {Kind::StopAll, "", kNoVoice, {}},
    };
    EXPECT_EQ(std::vector<AudioRequest>(audio.Requests().begin(), audio.Requests().end()),
              expected);
    EXPECT_EQ(audio.PlayCount("Sound/sfxPrefab_getGold"), 1u);
    EXPECT_EQ(audio.PlayCount("Sound/sfxPrefab_getTicket"), 0u);
    EXPECT_FALSE(audio.IsPlaying(gold));  // nothing ever sounds
}

TEST(NullAudio, KeepsOnlyTheMostRecentRequests) {
    // With room for two requests, the third Play pushes out the first, so the log runs from b to
    // c.
    NullAudio audio(2);
    audio.Play("Sound/a");
    const VoiceId b = audio.Play("Sound/b");
    const VoiceId c = audio.Play("Sound/c");
    ASSERT_EQ(audio.Requests().size(), 2u);
    EXPECT_EQ(audio.Requests().front().voice, b);
    EXPECT_EQ(audio.Requests().back().voice, c);
    audio.ClearRequests();
    EXPECT_TRUE(audio.Requests().empty());
}

struct VolumeCase {
    float asked;
    float kept;
};

// GoogleTest finds this by argument-dependent lookup and prints the asked volume instead of the
// raw bytes of the struct.
void PrintTo(const VolumeCase& c, std::ostream* os) { *os << c.asked; }

class MasterVolume : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(MasterVolume, IsKeptWithinZeroToOne) {
    NullAudio audio;
    audio.SetMasterVolume(GetParam().asked);
    EXPECT_EQ(audio.MasterVolume(), GetParam().kept);
}

// Finite values are clamped to the nearer limit, so 7 becomes 1, but NaN and infinity both become
// 0: a broken value gives silence, not full volume.
INSTANTIATE_TEST_SUITE_P(
    Volumes, MasterVolume,
    ::testing::Values(VolumeCase{1.0f, 1.0f}, VolumeCase{0.0f, 0.0f}, VolumeCase{0.4f, 0.4f},
                      VolumeCase{-1.0f, 0.0f}, VolumeCase{7.0f, 1.0f},
                      VolumeCase{std::numeric_limits<float>::quiet_NaN(), 0.0f},
                      VolumeCase{std::numeric_limits<float>::infinity(), 0.0f}));

TEST(NullAudio, MuteKeepsTheMasterVolume) {
    NullAudio audio;
    audio.SetMasterVolume(0.6f);
    audio.SetMuted(true);
    EXPECT_TRUE(audio.Muted());
    EXPECT_EQ(audio.MasterVolume(), 0.6f);
    audio.SetMuted(false);
    EXPECT_FALSE(audio.Muted());
}

TEST(AudioService, StartsSilentAndCarriesTheVolumeToAnInstalledDevice) {
    EXPECT_EQ(Audio::Device().BackendName(), "null");
    // Values unlike the usual full volume and unmuted state, so the checks after the installation
    // show that they were carried over.
    Audio::Device().SetMasterVolume(0.0f);
    Audio::Device().SetMuted(true);

    auto installed = std::make_unique<NullAudio>();
    // Taken before the move empties the unique_ptr, to recognise the installed device afterwards.
    NullAudio* device = installed.get();
    Audio::Install(std::move(installed));
    EXPECT_EQ(&Audio::Device(), device);
    EXPECT_EQ(device->MasterVolume(), 0.0f);
    EXPECT_TRUE(device->Muted());

    Audio::Device().Play("Sound/ui_click");
    EXPECT_EQ(device->PlayCount("Sound/ui_click"), 1u);

    // Installing null brings back a silent device, and the master volume survives this change as
    // well.
    Audio::Install(nullptr);
    EXPECT_EQ(Audio::Device().BackendName(), "null");
    EXPECT_NE(&Audio::Device(), device);
    EXPECT_EQ(Audio::Device().MasterVolume(), 0.0f);
    // Later tests in the same process would otherwise inherit a muted service at volume 0.
    Audio::Device().SetMasterVolume(1.0f);
    Audio::Device().SetMuted(false);
}

}  // namespace
}  // namespace gs
