/*
 * Checks the sounds delivered with the game against limits on format, length and loudness. Each
 * file is read twice: SDL reports its stored layout, then the game's own cache loads the same
 * resource path as float samples to be measured. The rate found by the first reading sets up the
 * second, so the two steps must stay in this order.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/SoundCache.h"
#include "engine/util/ContentPaths.h"

namespace gs {
namespace {

struct ShippedSound {
    const char* resourcePath;
    double longestSeconds;  // the battle removes coin and gem sounds after 0.5 s, deaths after 1 s
};

// Failure output then names the sound by its path.
void PrintTo(const ShippedSound& c, std::ostream* os) { *os << c.resourcePath; }

class ShippedSounds : public ::testing::TestWithParam<ShippedSound> {
  protected:
    void SetUp() override {
        previousRoot_ = ContentPaths::ContentRoot();
        // Uses the content folder of the source tree; the previous root is restored after each
        // test.
        ContentPaths::SetContentRoot(std::string(GS_SOURCE_DIR) + "/content");
    }
    void TearDown() override { ContentPaths::SetContentRoot(previousRoot_); }

  private:
    std::string previousRoot_;
};

TEST_P(ShippedSounds, AreShortCleanMonoSixteenBitFiles) {
    const auto file = ContentPaths::Find(GetParam().resourcePath, {".wav"});
    ASSERT_TRUE(file.has_value()) << GetParam().resourcePath;
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    ASSERT_NE(SDL_LoadWAV(file->c_str(), &spec, &data, &length), nullptr) << SDL_GetError();
    // Just the spec is needed from this reading, so the buffer is released before any check can
    // end the test.
    SDL_FreeWAV(data);
    EXPECT_EQ(spec.channels, 1);
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    EXPECT_TRUE(spec.freq == 22050 || spec.freq == 44100) << spec.freq;

    // Asking for the file's own rate in mono keeps the frame count unchanged by resampling: 11025
    // frames at 22050 Hz are 0.5 s.
    SoundCache cache({spec.freq, 1});
    const auto clip = cache.Load(GetParam().resourcePath);
    const double seconds = static_cast<double>(clip->Frames()) / spec.freq;
    EXPECT_GT(seconds, 0.01);
    EXPECT_LE(seconds, GetParam().longestSeconds);
    float peak = 0.0f;
    // The absolute value makes a deep negative swing count as much as a positive one.
    for (float sample : clip->samples) peak = std::max(peak, std::abs(sample));
    EXPECT_GT(peak, 0.1f) << "too quiet to hear";
    EXPECT_LT(peak, 0.95f) << "clips";
    // Starting or ending away from zero would click.
    EXPECT_LT(std::abs(clip->samples.front()), 0.01f);
    // The same limit as at the start, about 1% of full scale.
    EXPECT_LT(std::abs(clip->samples.back()), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Game, ShippedSounds,
                         ::testing::Values(ShippedSound{"Sound/sfxPrefab_dropTicket", 0.5},
                                           ShippedSound{"Sound/sfxPrefab_getGold", 0.5},
                                           ShippedSound{"Sound/sfxPrefab_DieMonster", 1.0},
                                           ShippedSound{"Sound/sfxPrefab_DieUnit", 1.0},
                                           ShippedSound{"Sound/sfxPrefab_getTicket", 0.5},
                                           ShippedSound{"Sound/ui_click", 0.2},
                                           ShippedSound{"Sound/ui_open", 0.3},
                                           ShippedSound{"Sound/ui_close", 0.3}),
                         [](const auto& testCase) {
                             // Test names may not contain a slash, so "Sound/ui_click" becomes
                             // "ui_click".
                             const std::string path = testCase.param.resourcePath;
                             return path.substr(path.find('/') + 1);
                         });

}  // namespace
}  // namespace gs
