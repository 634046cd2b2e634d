#pragma once
// Bosses and traps on the hand-built unit world: the shipped boss templates taken from the pool
// onto a floor, traps placed as the battle places them, standing soldiers placed by hand, the
// per-floor index rebuilt on demand, fixed seed and fixed steps. Without a battle mode the bosses'
// summons stay away (BossBattleTest has them).
#include <string>
#include <vector>

#include "battle/BossTrapComponents.h"
#include "battle/CObjectPool.h"
#include "battle/CTrap.h"
#include "battle/CUnitBoss.h"
#include "battle/ProjectileComponents.h"
#include "battle/UnitTestWorld.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"

namespace gs::test {

class BossTrapTestWorld : public UnitTestWorld {
  protected:
    static constexpr float kBossX = 1.4f;
    static constexpr int kEntranceFrames = 55;  // 1.8 s and a frame

    static void SetUpTestSuite() {
        UnitTestWorld::SetUpTestSuite();
        RegisterProjectileComponents();
        RegisterBossAndTrapComponents();
    }

    // A boss of the template "Prefabs/Boss/<name>" placed as the floor places its boss, without
    // a critical roll unless the stats ask for one.
    template <class T = CUnitBoss>
    T& MakeBoss(const std::string& name, int floor, const UnitStats& s = {.maxHP = 1000000}) {
        GameObject& object = CObjectPool::Instance().GetObject(
            Resources::Load("Prefabs/Boss/" + name), {kBossX, CUnitPlayer::FloorLineY(floor), 0});
        T* boss = object.GetComponent<T>();
        EXPECT_NE(boss, nullptr) << name;
        boss->SetLevel(s.level, s.power, s.armor, s.maxHP, s.moveSpeed, s.criticalRate,
                       s.criticalDamage);
        boss->SetFloor(floor);
        return *boss;
    }

    // The boss as the battle meets it: its entrance over.
    template <class T = CUnitBoss>
    T& MakeShownBoss(const std::string& name, int floor, const UnitStats& s = {.maxHP = 1000000}) {
        T& boss = MakeBoss<T>(name, floor, s);
        Step(kEntranceFrames);
        return boss;
    }

    // A soldier standing still at x on a floor (sturdy unless told otherwise), in the index.
    CUnitPlayer& StandingSoldier(int floor, float x, const UnitStats& s = {.maxHP = 1000000}) {
        UnitStats still = s;
        still.moveSpeed = 0;
        CUnitPlayer& unit = MakeSoldier(floor, still);
        unit.position.x = x;
        unit.ApplyPosToTransform();
        IndexPlayers();
        return unit;
    }

    // The centre of a floor, where the battle places its traps.
    static float TrapY(int floor) { return CUnitPlayer::FloorLineY(floor) + 1.1f; }

    // A trap with the templates' box, given its settings by `settings` before it wakes (so the
    // difficulty scales them), then its floor's level.
    template <class Settings>
    CTrap& MakeTrap(int floor, float x, const Decimal& level, Settings settings) {
        GameObject& object = GetWorld().CreateObject("trap");
        object.SetActive(false);
        object.SetLayer(PhysicsLayers::Game().IndexOf("Trap"));
        object.SetPosition({x, TrapY(floor), -7});
        BoxCollider2D& box = object.AddComponent<BoxCollider2D>();
        box.size = {1.0f, 0.5f};
        box.offset = {0, -0.9f};
        box.isTrigger = true;
        CTrap& trap = object.AddComponent<CTrap>();
        settings(trap);
        object.SetActive(true);
        object.SendMessage(kSetLevel, level);
        return trap;
    }

    // Active pooled copies of a template (they are named "<name>(Clone)").
    size_t ActiveClones(const std::string& path) {
        const std::string name = Resources::Load(path)->Name() + "(Clone)";
        size_t count = 0;
        for (GameObject* root : GetWorld().Roots())
            count += root->ActiveSelf() && root->Name() == name ? 1 : 0;
        return count;
    }
    std::vector<GameObject*> ActiveCloneObjects(const std::string& path) {
        const std::string name = Resources::Load(path)->Name() + "(Clone)";
        std::vector<GameObject*> found;
        for (GameObject* root : GetWorld().Roots()) {
            if (root->ActiveSelf() && root->Name() == name) found.push_back(root);
        }
        return found;
    }

    // Steps until `done` holds (at most `limit` frames); the frames it took.
    template <class Done>
    int StepUntil(Done done, int limit) {
        int frames = 0;
        while (!done() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
};

}  // namespace gs::test
