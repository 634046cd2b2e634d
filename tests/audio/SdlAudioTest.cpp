/*
 * Runs the SDL backend on a driver picked through the environment, so no sound card is needed. The
 * fixture points the content root at a scratch folder with a short and a long sound, and each test
 * opens a device and watches its voices through IsPlaying. Playback proceeds on the audio thread,
 * so a test that needs a sound to end polls with a time limit. The log is emptied during set-up
 * because several tests count the lines written.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <string>
#include <thread>

#include "AudioTestSupport.h"
#include "engine/audio/OpenAudio.h"
#include "engine/audio/SdlAudio.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Log.h"

namespace gs {

// Found by argument-dependent lookup, so it sits in the enumeration's own namespace.
void PrintTo(SampleFormat format, std::ostream* os) {
    *os << (format == SampleFormat::Int16 ? "Int16" : "Float32");
}

namespace {

// Opens devices on a chosen SDL driver, with sounds in a scratch content folder.
class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The content root is global to the process; the old value is kept so that TearDown can
        // put it back.
        previousRoot_ = ContentPaths::ContentRoot();
        ContentPaths::SetContentRoot(folder_.Path().string());
        // A twentieth of a second, and two seconds.
        folder_.Write("Sound/blip.wav",
                      test::WavBytes({}, test::Int16Bytes(std::vector<std::int16_t>(1102, 4000))));
        folder_.Write("Sound/long.wav",
                      test::WavBytes({}, test::Int16Bytes(std::vector<std::int16_t>(44100, 4000))));
        Log::Take();
    }
    void TearDown() override {
        // The variable belongs to the whole process and would steer the driver choice of later
        // tests.
        unsetenv("SDL_AUDIODRIVER");
        ContentPaths::SetContentRoot(previousRoot_);
    }

    static std::unique_ptr<AudioDevice> OpenOnDriver(const char* driver,
                                                     const AudioConfig& config = {}) {
        // SDL reads this variable when its audio part starts, so it must be set before the device
        // is opened.
        setenv("SDL_AUDIODRIVER", driver, 1);
        return OpenAudioDevice(AudioBackend::Sdl, config);
    }

    // Waits (up to a generous limit) for the audio thread to play the voice to its end.
    static bool EndsInTime(const AudioDevice& device, VoiceId voice) {
        // A steady clock is not moved by changes to the system time, so the five seconds hold.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (device.IsPlaying(voice)) {
            if (std::chrono::steady_clock::now() > limit) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    // As a member it exists before SetUp writes into it, and it is deleted after TearDown has
    // moved the content root away.
    test::ScratchFolder folder_;

  private:
    std::string previousRoot_;
};

// The base fixture is a plain Test, so the parameter comes in through WithParamInterface; TEST_P
// needs both.
class SdlAudioFormats : public SdlAudioTest, public ::testing::WithParamInterface<SampleFormat> {};

TEST_P(SdlAudioFormats, TheDummyDriverPlaysASoundToItsEnd) {
    AudioConfig config;
    config.format = GetParam();
    const auto device = OpenOnDriver("dummy", config);
    // The message is evaluated only when the check fails, so on success the log is still untouched
    // for the next line.
    ASSERT_EQ(device->BackendName(), "sdl") << ::testing::PrintToString(Log::Take());
    EXPECT_TRUE(Log::Take().empty());

    const VoiceId voice = device->Play("Sound/blip");
    ASSERT_NE(voice, kNoVoice);
    EXPECT_TRUE(EndsInTime(*device, voice));
}

INSTANTIATE_TEST_SUITE_P(Formats, SdlAudioFormats,
                         ::testing::Values(SampleFormat::Float32, SampleFormat::Int16),
                         [](const auto& testCase) {
                             // Spelled out because the generated test name must be a plain
                             // identifier of letters, digits or underscores.
                             return testCase.param == SampleFormat::Int16 ? "Int16" : "Float32";
                         });

TEST_F(SdlAudioTest, AFullDeviceStealsItsOldestVoice) {
    AudioConfig config;
    config.maxVoices = 2;
    const auto device = OpenOnDriver("dummy", config);
    ASSERT_EQ(device->BackendName(), "sdl");

    // The sound lasts two seconds, so a voice found silent right after these calls was stolen and
    // did not simply run out.
    const VoiceId first = device->Play("Sound/long");
    const VoiceId second = device->Play("Sound/long");
    const VoiceId third = device->Play("Sound/long");
    EXPECT_FALSE(device->IsPlaying(first));
    EXPECT_TRUE(device->IsPlaying(second));
    EXPECT_TRUE(device->IsPlaying(third));

    device->Stop(second);
    EXPECT_FALSE(device->IsPlaying(second));
    device->StopAll();
    EXPECT_FALSE(device->IsPlaying(third));
}

TEST_F(SdlAudioTest, AMissingSoundGivesNoVoiceAndOneLogLine) {
    const auto device = OpenOnDriver("dummy");
    ASSERT_EQ(device->BackendName(), "sdl");
    EXPECT_EQ(device->Play("Sound/absent"), kNoVoice);
    EXPECT_EQ(device->Play("Sound/absent"), kNoVoice);
    EXPECT_FALSE(device->Preload("Sound/absent"));
    EXPECT_TRUE(device->Preload("Sound/blip"));
    // Three failed requests for the same path, two plays and a preload, share one log line; the
    // successful preload adds none.
    EXPECT_EQ(Log::Take().size(), 1u);
}

TEST_F(SdlAudioTest, ClipsFollowTheLayoutTheDeviceGave) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Opened directly because the helper returns the general AudioDevice, while the layout is
    // asked of the SDL class.
    const auto device = SdlAudio::Open({});
    const ClipFormat format = device->DeviceFormat();
    EXPECT_GT(format.sampleRate, 0);
    EXPECT_GT(format.channels, 0);
    // The mono 22 050 Hz file plays on whatever the device is.
    EXPECT_TRUE(device->Preload("Sound/blip"));
}

TEST_F(SdlAudioTest, AMissingDriverFallsBackToSilenceWithOneLogLine) {
    const auto device = OpenOnDriver("gs_no_such_driver");
    EXPECT_EQ(device->BackendName(), "null");
    const auto lines = Log::Take();
    ASSERT_EQ(lines.size(), 1u);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(lines[0].rfind("Audio: ", 0), 0u) << lines[0];
    // The fallback still gives out a real voice id, so callers see no failure.
    EXPECT_NE(device->Play("Sound/blip"), kNoVoice);  // the game goes on
}

TEST_F(SdlAudioTest, TheNullBackendNeedsNoDriver) {
    const auto device = OpenAudioDevice(AudioBackend::Null);
    EXPECT_EQ(device->BackendName(), "null");
    EXPECT_TRUE(Log::Take().empty());
}

}  // namespace
}  // namespace gs
