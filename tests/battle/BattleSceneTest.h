#pragma once
// The real game scene for battle tests: the shipped content and tables, the battle's component
// types, an empty preference store in a temporary folder, fixed seeds and fixed steps. EnterBattle
// switches the mode controller to the battle as the tower map does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "battle/BattleComponents.h"
#include "battle/BattleContext.h"
#include "battle/CGameMode.h"
#include "battle/GameCenterLink.h"
#include "core/CCommon.h"
#include "core/CModeControl.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "engine/util/Settings.h"
#include "registry/GameComponents.h"
#include "registry/GameScene.h"

namespace gs::test {

inline constexpr uint64_t kBattleSeed = 424242;

class BattleSceneTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static const bool loaded = [] {
            Settings::Load(std::string(GS_SOURCE_DIR) + "/content/settings.toml",
                           std::string(GS_SOURCE_DIR) + "/tests/loopback-settings.toml");
            ContentPaths::SetContentRoot(std::string(GS_SOURCE_DIR) + "/content");
            RegisterGameComponents();
            return true;
        }();
        (void)loaded;
    }

    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "gs_battle_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        PlayerPrefs::Open((dir_ / "prefs.xml").string());
        CCommon::ResetState();
        // The battle screen renews a run-out speed booster at once (double speed); battle tests
        // count frames at the plain speed, so a booster of factor 1 runs throughout.
        CCommon::boostSpeedTime = 1e9f;
        CCommon::boostSpeedTimeMulti = 1;
        Random::Game().Seed(kBattleSeed);
        Random::Looks().Seed(kBattleSeed);
        Log::Clear();
        world_ = std::make_unique<World>();
        BuildGameScene(*world_);
        world_->Step(0);  // the mode controller's start-up
    }

    void TearDown() override {
        world_.reset();
        CCommon::ResetState();
        GameCenterLink::summitScore = nullptr;
        GameCenterLink::unlockAchievement = nullptr;
        PlayerPrefs::Open((dir_ / "unused.xml").string());
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // Enters the battle of a tower at a difficulty; `sealed` floors are sealed before it starts.
    CGameMode& EnterBattle(int tower, enumDifficulty difficulty, int sealed = 0) {
        CCommon::curTowerIdx = tower;
        CCommon::difficulty = difficulty;
        CCommon::sealedFloor[static_cast<size_t>(difficulty)][static_cast<size_t>(tower)] = sealed;
        CModeControl::instance->Set("GameMode");
        return *CGameMode::instance;
    }

    World& GetWorld() { return *world_; }
    BattleContext& Battle() { return CGameMode::instance->Battle(); }
    void Step(int frames = 1) { world_->StepFixed(frames); }
    // Fixed frames for a span of time (rounded to whole frames).
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 30 + 0.5)); }
    size_t Count(const char* tag) const { return world_->CountWithTag(NameId(tag)); }
    std::filesystem::path PrefsFile() const { return dir_ / "prefs.xml"; }

  private:
    std::filesystem::path dir_;
    std::unique_ptr<World> world_;
};

}  // namespace gs::test
