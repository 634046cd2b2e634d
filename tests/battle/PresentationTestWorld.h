#pragma once
// A small hand-built World for the presentation and drop tests: the shipped templates, a fresh
// battle context, fresh progress, fixed seeds, fixed steps, and a recorder in place of the sound
// output.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleWorld.h"
#include "battle/MainCamera.h"
#include "battle/PresentationComponents.h"
#include "battle/ProjectileComponents.h"
#include "battle/SoundPlayer.h"
#include "core/CCommon.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "engine/util/Settings.h"

namespace gs::test {

inline constexpr uint64_t kPresentationSeed = 20240517;

// Remembers what was asked to play.
class RecordingSoundPlayer final : public SoundPlayer {
  public:
    struct Played {
        std::string path;
        Vec3 position;
        float seconds = 0;
    };
    std::vector<Played> played;

    void Play(std::string_view resourcePath, Vec3 position, float seconds) override {
        played.push_back({std::string(resourcePath), position, seconds});
    }
    size_t CountOf(std::string_view path) const {
        size_t count = 0;
        for (const Played& p : played) count += p.path == path ? 1 : 0;
        return count;
    }
};

class PresentationTestWorld : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        Settings::Load(std::string(GS_SOURCE_DIR) + "/content/settings.toml", "");
        ContentPaths::SetContentRoot(std::string(GS_SOURCE_DIR) + "/content");
        RegisterPresentationComponents();
        RegisterProjectileComponents();  // the homing and rolling shots are effect templates
    }

    void SetUp() override {
        CCommon::ResetState();
        CCommon::difficulty = enumDifficulty::easy;
        Random::Game().Seed(kPresentationSeed);
        Random::Looks().Seed(kPresentationSeed);
        Log::Clear();
        SoundPlayer::Install(&sounds_);
        world_ = std::make_unique<BattleWorld>();
    }

    void TearDown() override {
        world_.reset();
        SoundPlayer::Install(nullptr);
        CCommon::ResetState();
    }

    World& world() { return world_->world(); }
    const World& world() const { return world_->world(); }
    BattleContext& battle() { return world_->battle(); }
    void Step(int frames = 1) { world().StepFixed(frames); }

    // A main camera object at the given height.
    GameObject& AddCamera(float y) {
        GameObject& camera = world().CreateObject("Main Camera");
        camera.SetTag(MainCamera::kTag);
        camera.SetPosition({0, y, -10});
        return camera;
    }

    // Active objects of the scene made from the template (pooled copies are "<name>(Clone)").
    std::vector<GameObject*> ActiveClones(std::string_view path) const {
        const std::string name = Resources::Load(path)->Name() + "(Clone)";
        std::vector<GameObject*> found;
        for (GameObject* root : world().Roots()) {
            if (root->ActiveSelf() && root->Name() == name) found.push_back(root);
        }
        return found;
    }

    RecordingSoundPlayer sounds_;

  private:
    std::unique_ptr<BattleWorld> world_;
};

}  // namespace gs::test
