// The mode switcher: start-up language, switching rules, pause forwarding, screen replacement.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "core/AppMessages.h"
#include "core/CCommon.h"
#include "core/CModeControl.h"
#include "core/CModeObject.h"
#include "core/SystemLanguage.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Log.h"

namespace gs {
namespace {

namespace fs = std::filesystem;

// A mode that counts the calls it receives.
class CountingMode : public CModeObject {
  public:
    int inits = 0, closes = 0, pauses = 0;
    void Init() override { ++inits; }
    void Close() override { ++closes; }
    void Pause(bool) override { ++pauses; }
};

// Runs each test on the game's own content with an empty preference store, an English system
// language and a new world.
class ModeControlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ContentPaths::SetContentRoot(std::string(GS_SOURCE_DIR) + "/content");
        // The process id keeps parallel runs apart. Tests within one process share the path, so
        // leftovers are removed before the store opens.
        dir_ = fs::temp_directory_path() / ("gs-mode-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        PlayerPrefs::Open((dir_ / "prefs.xml").string());
        PlayerPrefs::DeleteAll();
        setenv("LANG", "en_US.UTF-8", 1);
        // Both variables take precedence over LANG in the usual locale lookup, so a value
        // inherited from the shell could hide the one just set.
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        Log::Clear();
        world_.emplace();
    }
    void TearDown() override {
        world_.reset();
        fs::remove_all(dir_);
    }

    // A controller over two counting modes, "A" (the default) and "B"; start-up has run.
    CModeControl& BuildCountingScene() {
        GameObject& a = world_->CreateObject("A");
        GameObject& b = world_->CreateObject("B");
        modeA_ = &a.AddComponent<CountingMode>();
        modeB_ = &b.AddComponent<CountingMode>();
        CModeControl& control = world_->CreateObject("ModeControl").AddComponent<CModeControl>();
        // The table must be filled before Step(0), because start-up runs in that step and picks
        // the entry flagged true as the first mode.
        control.modeObject = {{"A", ObjectRef(&a), true}, {"B", ObjectRef(&b), false}};
        world_->Step(0);
        return control;
    }

    std::optional<World> world_;
    fs::path dir_;
    CountingMode* modeA_ = nullptr;
    CountingMode* modeB_ = nullptr;
};

TEST(SystemLanguage, MapsEightLanguagesAndNoLanguageAndEverythingElseToKorean) {
    const std::pair<const char*, enumLanguage> cases[] = {
        {"fr", enumLanguage::french},     {"de", enumLanguage::german},
        {"id", enumLanguage::Indonesian}, {"pt", enumLanguage::brazilian},
        {"ru", enumLanguage::russian},    {"es", enumLanguage::spanish},
        {"th", enumLanguage::Thai},       {"en", enumLanguage::english},
        {"", enumLanguage::english},      {"zh", enumLanguage::korean},
        {"ko", enumLanguage::korean},
    };
    // An empty code gives English, whereas an unlisted one such as zh ends up as Korean, just like
    // ko.
    for (const auto& [code, language] : cases) EXPECT_EQ(LanguageForSystem(code), language) << code;
}

TEST_F(ModeControlTest, FirstLaunchOnEnglishStoresEnglishAndAStoredChoiceIsKept) {
    BuildCountingScene();
    // The fallback of -1 would reveal a key that start-up never wrote; 1 is the stored number of
    // English.
    EXPECT_EQ(PlayerPrefs::GetInt("language", -1), 1);
    EXPECT_EQ(CCommon::language, enumLanguage::english);
    EXPECT_EQ(Log::All().back(), "Language english");

    // 4 is the stored number of German. The system language moves to French, so a start-up that
    // ignored the stored choice would show up as a wrong language.
    PlayerPrefs::SetInt("language", 4);
    setenv("LANG", "fr_FR.UTF-8", 1);
    // A second world over the same preference store plays the next launch of the game.
    World second;
    GameObject& mode = second.CreateObject("A");
    mode.AddComponent<CountingMode>();
    CModeControl& control = second.CreateObject("ModeControl").AddComponent<CModeControl>();
    control.modeObject = {{"A", ObjectRef(&mode), true}};
    second.Step(0);
    EXPECT_EQ(PlayerPrefs::GetInt("language", -1), 4);
    EXPECT_EQ(CCommon::language, enumLanguage::german);
}

TEST_F(ModeControlTest, StartUpActivatesOnlyTheDefaultMode) {
    CModeControl& control = BuildCountingScene();
    EXPECT_EQ(control.GetCurrentMode(), "A");
    EXPECT_TRUE(modeA_->Owner().ActiveSelf());
    EXPECT_FALSE(modeB_->Owner().ActiveSelf());
    EXPECT_EQ(modeA_->inits, 1);
    EXPECT_EQ(modeB_->inits, 0);
}

TEST_F(ModeControlTest, SetToTheCurrentModeDoesNothingAndReloadClosesAndInits) {
    CModeControl& control = BuildCountingScene();
    control.Set("A");
    // The single init is the one from start-up; setting the current mode again adds neither a
    // close nor an init.
    EXPECT_EQ(modeA_->inits, 1);
    EXPECT_EQ(modeA_->closes, 0);
    control.Reload();
    EXPECT_EQ(modeA_->closes, 1);
    EXPECT_EQ(modeA_->inits, 2);
    EXPECT_TRUE(modeA_->Owner().ActiveSelf());

    // The same switch requested by message. The second close of A follows the one from Reload, and
    // B gets its first init only now.
    control.Owner().SendMessage(kSetMode, "B");
    EXPECT_EQ(modeA_->closes, 2);
    EXPECT_FALSE(modeA_->Owner().ActiveSelf());
    EXPECT_EQ(modeB_->inits, 1);
    EXPECT_EQ(control.GetCurrentMode(), "B");
}

TEST_F(ModeControlTest, UnknownModeLogsAndLeavesNoModeActiveButTheOldOneCanReturn) {
    CModeControl& control = BuildCountingScene();
    control.Set("Nowhere");
    EXPECT_EQ(Log::All().back(), "Can not found mode name : Nowhere");
    // The old mode is closed and deactivated even though the new name is not found, which leaves
    // the current mode name empty.
    EXPECT_EQ(modeA_->closes, 1);
    EXPECT_FALSE(modeA_->Owner().ActiveSelf());
    EXPECT_EQ(control.GetCurrentMode(), "");
    control.Reload();
    EXPECT_EQ(Log::All().back(), "CModeObject is null");
    // The current name is empty, so A counts as a change and is opened again: one init from
    // start-up plus this one.
    control.Set("A");
    EXPECT_EQ(modeA_->inits, 2);
}

TEST_F(ModeControlTest, OnlyGoingToTheBackgroundReachesTheMode) {
    BuildCountingScene();
    world_->SendToAll(kOnApplicationPause, MessageArg(false));
    EXPECT_EQ(modeA_->pauses, 0);
    world_->SendToAll(kOnApplicationPause, MessageArg(true));
    EXPECT_EQ(modeA_->pauses, 1);
}

}  // namespace
}  // namespace gs
