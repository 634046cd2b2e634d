#pragma once
// The units' links to the battle mode (its floors and tombs), to the hero in battle and to the
// projectiles they fire. Without a battle mode (a bare World in tests and tools) the floor
// links are empty and no tomb is laid.
#include <span>
#include <string>

#include "engine/resources/PrefabRef.h"
#include "engine/scene/Math.h"
#include "engine/util/Decimal.h"

namespace gs {

class CUnitPlayer;
class GameObject;

namespace UnitServices {

// A projectile's set-up, as its Init and modifiers take it.
struct BulletShot {
    GameObject* shooter = nullptr;
    Decimal level;
    Decimal damage;
    float direction = 1;
    bool isPlayer = true;
    float criticalRate = 0;
    Decimal criticalDamage;
    bool autoMove = true;
    bool pierce = false;
    bool push = false;
    Decimal splashRate;  // 0: no splash
};

// The monsters of a floor, in order of creation.
std::span<GameObject* const> FloorMonsters(int floor);
// Takes a dead monster off its floor's list.
void RemoveFromFloor(int floor, GameObject& monster);
// A pooled random tomb at the position, or nullptr without a battle.
GameObject* TakeTomb(Vec3 pos);
// The hero's unit while a hero is in battle, else nullptr.
CUnitPlayer* HeroUnit();

// A pooled projectile from the template, set up and flying.
void FireBullet(const PrefabRef& bullet, Vec3 pos, const BulletShot& shot);
// A guided projectile made by name through the effect spawner, homing on the target.
void ThrowGuided(const std::string& prefabName, Vec3 pos, const BulletShot& shot,
                 GameObject& target);
// The hero's artifact lightning.
void CastHeroLightning();

}  // namespace UnitServices
}  // namespace gs
