#pragma once
// A small hand-built battle for the projectile tests: the unit test world (fixed seed, fixed
// steps, units made in code) plus shots fired through the units' own services from the shipped
// projectile templates.
#include <string_view>

#include "battle/CBullet.h"
#include "battle/CObjectPool.h"
#include "battle/UnitServices.h"
#include "battle/UnitTestWorld.h"
#include "engine/resources/Resources.h"

namespace gs::test {

inline constexpr std::string_view kArrow = "Prefabs/Bullet/arrow";
inline constexpr std::string_view kDagger = "Prefabs/Eft/eftPrefab_skill_dagger";
inline constexpr std::string_view kSnowball = "Prefabs/Eft/eftPrefab_rollingSnow";
inline constexpr std::string_view kDrainOrb = "Prefabs/Eft/eftPrefab_lifeDrain";

class BulletTestWorld : public UnitTestWorld {
  protected:
    // A shot of plain damage (no critical hits) along `direction`.
    static UnitServices::BulletShot Shot(Decimal damage, float direction = 1,
                                         bool isPlayer = true) {
        UnitServices::BulletShot shot;
        shot.level = 1;
        shot.damage = damage;
        shot.direction = direction;
        shot.isPlayer = isPlayer;
        shot.criticalRate = 0;
        shot.criticalDamage = 2;
        return shot;
    }

    // Fires a shot from the template at `at` and returns the bullet it flies on.
    CBullet& Fire(std::string_view path, Vec3 at, const UnitServices::BulletShot& shot) {
        UnitServices::FireBullet(Resources::Load(path), at, shot);
        GameObject* fired = nullptr;
        for (GameObject* object :
             GetWorld().FindObjectsWithTag(shot.isPlayer ? "PlayerBullet" : "MonsterBullet")) {
            if (object->Position() == at) fired = object;
        }
        EXPECT_NE(fired, nullptr) << "no bullet at the muzzle";
        return fired->RequireComponent<CBullet>();
    }

    // A still monster on floor 1 with plenty of life and no armour, so every hit's damage shows
    // whole in its lost life.
    CUnitMonster& Target(float x, float above = 0) {
        CUnitMonster& monster = MakeMonster(1, x, kTargetStats);
        monster.Owner().SetPosition({x, CUnitPlayer::FloorLineY(1) + above, 0});
        monster.position = monster.Owner().Position();
        return monster;
    }

    // A fresh World and progress, for one case of a table.
    void Restart() {
        TearDown();
        SetUp();
    }

    static Decimal Lost(const CUnitBase& unit) { return unit.maxHP - unit.curHP; }

    // The muzzle height of a soldier on floor 1.
    static float MuzzleY() { return CUnitPlayer::FloorLineY(1) + 0.25f; }

    static inline const UnitStats kTargetStats{
        .level = 1, .power = 1, .armor = 0, .maxHP = 1000, .moveSpeed = 0, .criticalRate = 0};
};

}  // namespace gs::test
