#include "battle/UnitServices.h"

#include "battle/CFloor.h"
#include "battle/CGameMode.h"
#include "battle/CObjectPool.h"
#include "battle/CUnitPlayer.h"
#include "core/CCommon.h"
#include "engine/scene/GameObject.h"

namespace gs::UnitServices {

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
    GameObject* hero = CCommon::curHeroGameObject;
    return hero != nullptr ? hero->GetComponent<CUnitPlayer>() : nullptr;
}

// The battle has no projectiles and no hero lightning yet: until it has, shots, throws and the
// lightning do nothing (ranged soldiers then fight by contact only).
void FireBullet(const PrefabRef&, Vec3, const BulletShot&) {}
void ThrowGuided(const std::string&, Vec3, const BulletShot&, GameObject&) {}
void CastHeroLightning() {}

}  // namespace gs::UnitServices
