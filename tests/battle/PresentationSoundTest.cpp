/*
 * Requests sounds through the shared sound manager and checks what reaches the recorder that the
 * fixture installs in place of real output. Create reports whether a sound started, the recorder
 * shows which were passed on, and the scene roots show how long the sound's object stays. Time
 * moves by fixed steps of a thirtieth of a second.
 */
#include "PresentationTestWorld.h"
#include "battle/CSoundManager.h"

namespace gs::test {
namespace {

class SoundTest : public PresentationTestWorld {
  protected:
    CSoundManager& sound() { return CSoundManager::Instance(); }
    // Inactive roots count too, so zero means the object has left the scene, not that it is
    // hidden.
    size_t LiveSoundObjects(std::string_view name) const {
        size_t count = 0;
        for (GameObject* root : world().Roots()) count += root->Name() == name ? 1 : 0;
        return count;
    }
    static constexpr std::string_view kDieMonster = "Sound/sfxPrefab_DieMonster";
};

TEST_F(SoundTest, SameSoundStartsAtMostOnceATenthOfASecond) {
    EXPECT_TRUE(sound().Create(enumSound::dieMonster, {1, 2, 0}, 1));
    EXPECT_FALSE(sound().Create(enumSound::dieMonster, {1, 2, 0}, 1));
    EXPECT_TRUE(
        sound().Create(enumSound::getGold, {0, 0, 0}, 0.5f));  // other ids are not held back
    // Two frames are 0.067 s, still inside the tenth; the next two make 0.133 s.
    Step(2);
    EXPECT_FALSE(sound().Create(enumSound::dieMonster, {0, 0, 0}, 1));
    Step(2);
    EXPECT_TRUE(sound().Create(enumSound::dieMonster, {0, 0, 0}, 1));

    // Four requests were made for this id; the two refused ones must not reach the player.
    EXPECT_EQ(sounds_.CountOf(kDieMonster), 2u);
    EXPECT_EQ(sounds_.CountOf("Sound/sfxPrefab_getGold"), 1u);
    ASSERT_FALSE(sounds_.played.empty());
    EXPECT_EQ(sounds_.played.front().position, (Vec3{1, 2, 0}));
    EXPECT_FLOAT_EQ(sounds_.played.front().seconds, 1);
}

TEST_F(SoundTest, SoundObjectLivesAsLongAsItsSound) {
    sound().Create(enumSound::dieMonster, {0, 0, 0}, 1);
    Step();
    EXPECT_EQ(LiveSoundObjects("sfxPrefab_DieMonster(Clone)"), 1u);
    Step(28);  // 0.97 s
    EXPECT_EQ(LiveSoundObjects("sfxPrefab_DieMonster(Clone)"), 1u);
    Step(2);
    EXPECT_EQ(LiveSoundObjects("sfxPrefab_DieMonster(Clone)"), 0u);
}

TEST_F(SoundTest, FrozenGameTimeKeepsTheSoundHeldBack) {
    sound().Create(enumSound::diePlayer, {0, 0, 0}, 1);
    // The steps below would last a full second at normal speed, but at scale 0 no game time
    // passes.
    world().Time().SetTimeScale(0);
    Step(30);
    EXPECT_FALSE(sound().Create(enumSound::diePlayer, {0, 0, 0}, 1));
}

}  // namespace
}  // namespace gs::test
