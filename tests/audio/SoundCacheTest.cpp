/*
 * Checks that the cache turns a resource path into a clip, keeps what it loaded, and reports a
 * sound it cannot load only once. The fixture points the content root at a fresh scratch folder;
 * the tests write files there and ask for them without the extension. The root and the log outlive
 * a single test, so set-up drops old log lines, which would spoil the counts, and tear-down puts
 * the root back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "AudioTestSupport.h"
#include "engine/audio/SoundCache.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Log.h"

namespace gs {
namespace {

// Points the content root at a scratch folder for one test.
class SoundCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previousRoot_ = ContentPaths::ContentRoot();
        ContentPaths::SetContentRoot(folder_.Path().string());
        Log::Take();
    }
    void TearDown() override { ContentPaths::SetContentRoot(previousRoot_); }

    static std::size_t LinesNaming(const std::vector<std::string>& lines, const std::string& text) {
        return static_cast<std::size_t>(std::count_if(
            lines.begin(), lines.end(),
            [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    test::ScratchFolder folder_;

  private:
    std::string previousRoot_;
};

TEST_F(SoundCacheTest, FindsASoundByResourcePathAndKeepsIt) {
    folder_.Write("Sound/hit.wav", test::WavBytes({}, test::Int16Bytes({100, 200, 300})));
    SoundCache cache({22050, 1});

    const auto clip = cache.Get("Sound/hit");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Frames(), 3u);
    // Compares pointers: the second call must hand back the same clip, not an equal one loaded
    // again.
    EXPECT_EQ(cache.Get("Sound/hit"), clip);
}

TEST_F(SoundCacheTest, AMissingSoundIsLoggedOnceNamingItsPath) {
    SoundCache cache({22050, 1});
    EXPECT_EQ(cache.Get("Sound/nothing"), nullptr);
    EXPECT_EQ(cache.Get("Sound/nothing"), nullptr);
    const auto lines = Log::Take();
    EXPECT_EQ(LinesNaming(lines, "Sound/nothing"), 1u);
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(SoundCacheTest, ABrokenFileIsLoggedOnceNamingTheFile) {
    // The file exists, so the lookup succeeds and the decoding fails; the log line must then carry
    // the full file path.
    const std::string file = folder_.Write("Sound/broken.wav", {'j', 'u', 'n', 'k'});
    SoundCache cache({22050, 1});
    EXPECT_EQ(cache.Get("Sound/broken"), nullptr);
    EXPECT_EQ(cache.Get("Sound/broken"), nullptr);
    EXPECT_EQ(LinesNaming(Log::Take(), file), 1u);
}

}  // namespace
}  // namespace gs
