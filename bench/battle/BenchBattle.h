#pragma once
// The game scene in a battle for the battle benchmarks: the real content, headless, at the fixed
// step, with its preference store in a temporary folder. Benchmarks open floors at once, keep the
// spawner quiet and place their own player units and bosses.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "battle/BattleComponents.h"
#include "battle/CGameMode.h"
#include "battle/CObjectPool.h"
#include "battle/CUnitBase.h"
#include "battle/CUnitPlayer.h"
#include "core/CCommon.h"
#include "core/CModeControl.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Random.h"
#include "engine/util/Settings.h"
#include "registry/GameComponents.h"
#include "registry/GameScene.h"

namespace gs::bench {

class BenchBattle {
  public:
    static constexpr float kBossX = 1.4f;

    BenchBattle(int tower, enumDifficulty difficulty) {
        static const bool prepared = [] {
            Settings::Load(std::string(GS_CONTENT_DIR) + "/settings.toml", "");
            ContentPaths::SetContentRoot(GS_CONTENT_DIR);
            RegisterGameComponents();
            return true;
        }();
        (void)prepared;
        std::string pattern =
            (std::filesystem::temp_directory_path() / "gs_battle_bench_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
        dir_ = pattern;
        PlayerPrefs::Open((dir_ / "prefs.xml").string());
        CCommon::ResetState();
        Random::Game().Seed(1);
        Random::Looks().Seed(1);
        world_ = std::make_unique<World>();
        BuildGameScene(*world_);
        world_->Step(0);
        CCommon::curTowerIdx = tower;
        CCommon::difficulty = difficulty;
        CModeControl::instance->Set("GameMode");
    }
    ~BenchBattle() {
        world_.reset();
        CCommon::ResetState();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    BenchBattle(const BenchBattle&) = delete;
    BenchBattle& operator=(const BenchBattle&) = delete;

    World& GetWorld() { return *world_; }
    CGameMode& Mode() { return *CGameMode::instance; }

    // Opens floors 1..count at once (as if reached earlier) and keeps the spawner quiet.
    void OpenFloors(int count) {
        for (CPlayerUnit& type : CCommon::unit) type.level = 0;
        CGameMode::ReachedFloor() = count;
        for (int floor = 1; floor <= count; ++floor) Mode().GetFloorData(floor).Unlock(false);
    }

    // A sturdy player unit (it outlasts any fight of a benchmark) on a floor's entry, or at x;
    // with a power of 1 it never kills, with a large one it kills what it meets.
    CUnitPlayer& PlaceSoldier(int index, int floor, const Decimal& power = Decimal(1)) {
        static const char* const kTemplates[] = {
            "Prefabs/Player/soldier_swordsman", "Prefabs/Player/soldier_archer",
            "Prefabs/Player/soldier_cleric", "Prefabs/Player/soldier_shieldbearer"};
        const PrefabRef res = Resources::Load(kTemplates[index % 4]);
        GameObject& object = CObjectPool::Instance().GetObject(res, CGameMode::kOffstage);
        auto* soldier = object.GetComponent<CUnitPlayer>();
        soldier->SetLevel(1000, power, Decimal(1000000), Decimal(1000000000), 1, 0, 1, -1);
        soldier->SetFloor(floor);
        return *soldier;
    }
    // `count` such units spread evenly over floors 1..floors.
    void PlaceSoldiers(int count, int floors, const Decimal& power = Decimal(1)) {
        for (int i = 0; i < count; ++i) PlaceSoldier(i, 1 + i * floors / count, power);
    }

    // The boss template "Prefabs/Boss/<name>" on a floor, placed and levelled as the top floor
    // places its boss (its life big enough to outlast the benchmark).
    CUnitBase& PlaceBoss(const std::string& name, int floor) {
        const float y = static_cast<float>(floor - 1) * CCommon::floorHeight - 4.75f;
        GameObject& object = CObjectPool::Instance().GetObject(
            Resources::Load("Prefabs/Boss/" + name), {kBossX, y, 0});
        auto* boss = object.GetComponent<CUnitBase>();
        const Decimal level = Mode().GetMonsterLevelByFloor(floor);
        boss->SetLevel(level, level * 50, level * 10, Decimal(1000000000000), 0.7f, 0.1f, 2);
        boss->SetFloor(floor);
        Mode().GetFloorData(floor).monsterList.push_back(&object);
        return *boss;
    }

  private:
    std::filesystem::path dir_;
    std::unique_ptr<World> world_;
};

}  // namespace gs::bench
