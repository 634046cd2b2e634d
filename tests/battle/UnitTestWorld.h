#pragma once
// A small hand-built battle for the unit tests: a World with soldiers and monsters made in code
// (collider, sprite, unit), fresh progress on the shipped tables, a fixed seed and fixed steps,
// and a fresh battle context with the presentation services (effects, numbers, sounds, drops).
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleWorld.h"
#include "battle/CUnitMonster.h"
#include "battle/CUnitPlayer.h"
#include "battle/PresentationComponents.h"
#include "battle/UnitComponents.h"
#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Random.h"
#include "engine/util/Settings.h"

namespace gs::test {

inline constexpr uint64_t kUnitTestSeed = 20240301;

struct UnitStats {
    Decimal level = 1;
    Decimal power = 10;
    Decimal armor = 0;
    Decimal maxHP = 100;
    float moveSpeed = 1;
    float criticalRate = 0;
    Decimal criticalDamage = 2;
};

class UnitTestWorld : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static const bool loaded = [] {
            Settings::Load(std::string(GS_SOURCE_DIR) + "/content/settings.toml", "");
            ContentPaths::SetContentRoot(std::string(GS_SOURCE_DIR) + "/content");
            CDataBase::Init();
            RegisterPresentationComponents();
            RegisterUnitComponents();
            return true;
        }();
        (void)loaded;
    }

    void SetUp() override {
        CCommon::ResetState();
        CCommon::SetDefault();
        CCommon::difficulty = enumDifficulty::easy;
        CCommon::curTowerIdx = 0;
        CCommon::curTowerData = CDataBase::GetTowerByIdx(0);
        Random::Game().Seed(kUnitTestSeed);
        Random::Looks().Seed(kUnitTestSeed);
        world_ = std::make_unique<BattleWorld>();
    }

    void TearDown() override {
        world_.reset();
        CCommon::ResetState();
    }

    World& GetWorld() { return world_->world(); }
    BattleContext& Battle() { return world_->battle(); }

    // An object with a trigger box, a sprite and a unit of type T, placed at `at`.
    template <class T>
    T& MakeUnit(const char* tag, const char* layer, Vec3 at) {
        GameObject& object = GetWorld().CreateObject(tag);
        object.SetTag(tag);
        object.SetLayer(PhysicsLayers::Game().IndexOf(layer));
        object.SetPosition(at);
        BoxCollider2D& box = object.AddComponent<BoxCollider2D>();
        box.size = {0.3f, 0.4f};
        box.offset = {0, 0.2f};
        box.isTrigger = true;
        object.AddComponent<SpriteRenderer>();
        return object.AddComponent<T>();
    }

    CUnitPlayer& MakeSoldier(int floor, const UnitStats& s = {}, int unitIdx = -1,
                             enumUnitType type = enumUnitType::melee) {
        CUnitPlayer& unit =
            MakeUnit<CUnitPlayer>("Player", "Player", {0, CUnitPlayer::FloorLineY(floor), 0});
        unit.type = type;
        unit.SetLevel(s.level, s.power, s.armor, s.maxHP, s.moveSpeed, s.criticalRate,
                      s.criticalDamage, unitIdx);
        unit.SetFloor(floor);
        return unit;
    }

    CUnitMonster& MakeMonster(int floor, float x, const UnitStats& s = {}) {
        CUnitMonster& unit =
            MakeUnit<CUnitMonster>("Monster", "Monster", {x, CUnitPlayer::FloorLineY(floor), 0});
        unit.SetFloor(floor);
        unit.SetLevel(s.level, s.power, s.armor, s.maxHP, s.moveSpeed, s.criticalRate,
                      s.criticalDamage);
        return unit;
    }

    // The per-floor index of player units, as the battle rebuilds it once a second.
    void IndexPlayers() {
        std::vector<CUnitBase*> players;
        for (GameObject* object : GetWorld().FindObjectsWithTag("Player")) {
            players.push_back(object->GetComponent<CUnitBase>());
        }
        Battle().IndexPlayers(players);
    }

    void Step(int frames = 1) { GetWorld().StepFixed(frames); }

    static CDamageData Packet(Decimal damage, Decimal level = 1, bool push = false) {
        CDamageData packet;
        packet.damage = damage;
        packet.level = level;
        packet.push = push;
        return packet;
    }

  private:
    std::unique_ptr<BattleWorld> world_;
};

}  // namespace gs::test
