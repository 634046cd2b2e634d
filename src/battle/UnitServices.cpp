#include "battle/UnitServices.h"

#include <fmt/format.h>

#include <string_view>

#include "battle/BattleContext.h"
#include "battle/CBullet.h"
#include "battle/CContainerUtil.h"
#include "battle/CEffectManager.h"
#include "battle/CFloor.h"
#include "battle/CGameMode.h"
#include "battle/CGuideBullet.h"
#include "battle/CObjectPool.h"
#include "battle/CUnitPlayer.h"
#include "battle/MainCamera.h"
#include "core/CCommon.h"
#include "engine/resources/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Log.h"

namespace gs::UnitServices {
namespace {

const NameId kMonsterTag{"Monster"};
constexpr std::string_view kLightningEffect = "Prefabs/Eft/eft_Thunder";
constexpr float kLightningDepth = -18;
constexpr size_t kLightningHero = 4;  // the lightning strikes with this hero's power and skill
constexpr size_t kLightningSkillSlot = 4;
const Vec3 kUnitScale{1, 1, 1};

// Sets a projectile up for one shot, modifiers after Init (which clears them).
void Launch(CBullet& bullet, const BulletShot& shot) {
    bullet.Init(shot.shooter, shot.level, shot.damage, shot.direction, shot.isPlayer,
                shot.criticalRate, shot.criticalDamage, shot.autoMove);
    if (shot.pierce) bullet.SetPierce();
    if (shot.push) bullet.SetPush();
    if (shot.splashRate > Decimal::Zero) bullet.SetSplash(shot.splashRate);
}

// The projectile of type T on a freshly placed object; an object without one is a content fault:
// it is logged and handed back to the pool.
template <class T>
T* ProjectileOn(GameObject& object, std::string_view templatePath) {
    T* projectile = object.GetComponent<T>();
    if (projectile == nullptr) {
        Log::Write(fmt::format("{} carries no projectile: shot dropped", templatePath));
        object.SetActive(false);
    }
    return projectile;
}

}  // namespace

std::span<GameObject* const> FloorMonsters(int floor) {
    if (CGameMode::instance == nullptr) return {};
    return CGameMode::instance->GetFloorData(floor).GetMonster();
}

void RemoveFromFloor(int floor, GameObject& monster) {
    if (CGameMode::instance != nullptr)
        CGameMode::instance->GetFloorData(floor).DeleteMonster(monster);
}

GameObject* TakeTomb(Vec3 pos) {
    if (CGameMode::instance == nullptr) return nullptr;
    return &CObjectPool::Instance().GetObject(CGameMode::instance->GetTombRes(), pos);
}

CUnitPlayer* HeroUnit() {
    GameObject* hero = BattleContext::Current().HeroObject();
    return hero != nullptr ? hero->GetComponent<CUnitPlayer>() : nullptr;
}

void FireBullet(const PrefabRef& bullet, Vec3 pos, const BulletShot& shot) {
    GameObject& object = CObjectPool::Instance().GetObject(bullet, pos);
    if (CBullet* projectile = ProjectileOn<CBullet>(object, bullet->Path()))
        Launch(*projectile, shot);
}

void ThrowGuided(const std::string& prefabName, Vec3 pos, const BulletShot& shot,
                 GameObject& target) {
    GameObject* object = CEffectManager::Instance().Create(prefabName, pos, kUnitScale);
    if (object == nullptr) return;  // the effect manager logged the missing template
    if (CGuideBullet* projectile = ProjectileOn<CGuideBullet>(*object, prefabName)) {
        Launch(*projectile, shot);
        projectile->SetTarget(&target);
    }
}

// A lightning over the whole view that strikes every monster with a share of the fifth hero's
// power, measured against the level of the hero in battle.
void CastHeroLightning() {
    if (CCommon::hero.size() <= kLightningHero) return;
    const CPlayerHero& source = CCommon::hero[kLightningHero];
    const Vec3 camera = MainCamera::Position().value_or(Vec3{});
    CEffectManager::Instance().Create(kLightningEffect, {camera.x, camera.y, kLightningDepth},
                                      kUnitScale);
    const Decimal share = Decimal(75 + 25 * source.skillLevel[kLightningSkillSlot]) / Decimal(100);
    CDamageData packet;
    packet.damage = Decimal::SaturatingMul(share, source.unitData.power);
    packet.push = false;
    const auto inBattle = static_cast<size_t>(CCommon::curHeroIdx);
    packet.level =
        (inBattle < CCommon::hero.size() ? CCommon::hero[inBattle] : source).unitData.level;
    Log::Write("alldamage " + packet.damage.ToString());
    // A range-for keeps walking the list it started with even if a kill refreshes the cache.
    for (GameObject* monster : CContainerUtil::FindGameObjectsWithTag(kMonsterTag))
        CBehaviour::SendMessageTo(monster, kSetDamage, packet);
}

}  // namespace gs::UnitServices
