/*
 * Keeps one floor stocked with monsters and moves it between its states. Unlock fills monsterList,
 * Update tops it up on a timer, DeleteMonster takes out the dead and counts them, and Seal or
 * Close empties it. Monsters and bosses are only deactivated here, while the floor's own three
 * objects are destroyed by Close. The random positions come from the battle's game stream, so the
 * number and order of Create calls affect later draws.
 */
#include "battle/CFloor.h"

#include <algorithm>

#include "battle/BattleContext.h"
#include "battle/CEffectManager.h"
#include "battle/CGameMode.h"
#include "battle/CObjectPool.h"
#include "battle/CUnitBase.h"
#include "core/CCommon.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"

namespace gs {
namespace {

constexpr float kFloorBaseY = -4.75f;
const Vec3 kUnlockEffectScale{2, 2, 1};

// Bosses: level L of the floor; power, armor and life in multiples of L (the infinity tower's
// boss is stronger), speed, critical rate and critical damage.
const Decimal kBossPower = 50;
const Decimal kInfinityBossPower = 70;
const Decimal kBossArmor = 10;
const Decimal kBossHP = 600;
const Decimal kInfinityBossHP = 1000;
constexpr float kBossSpeed = 0.7f;
constexpr float kBossCriticalRate = 0.1f;
const Decimal kBossCriticalDamage = 2;
constexpr std::string_view kInfinityBoss = "boss_7";

}  // namespace

CFloor::CFloor(CGameMode& mode, GameObject& background, GameObject& lockOverlay,
               GameObject& sealOverlay)
    : floorObj(background), unlockObj(lockOverlay), sealObj(sealOverlay), mode_(&mode) {}

float CFloor::LineY() const {
    // Floor 1 stands at kFloorBaseY and each higher floor one floorHeight above the last, so floor
    // 3 is at -4.75 + 2 * floorHeight.
    return static_cast<float>(curFloor - 1) * CCommon::floorHeight + kFloorBaseY;
}

void CFloor::SetShown(const ObjectRef& object, bool shown) {
    if (GameObject* found = object.Get()) found->SetActive(shown);
}

void CFloor::Init(int floor, bool _lock, bool _seal) {
    curFloor = floor;
    SetShown(sealObj, false);
    if (_lock) Unlock(false);
    // Comes after the unlock, so a floor given both flags first creates its monsters and then has
    // them deactivated.
    if (_seal) Seal();
}

void CFloor::Unlock(bool effectShow) {
    if (effectShow) {
        if (GameObject* overlay = unlockObj.Get()) {
            CEffectManager::Instance().Create(enumEffect::unlockFloor, overlay->Position(),
                                              kUnlockEffectScale);
        }
    }
    SetShown(unlockObj, false);
    unlocked = true;
    // An earlier unlock is not checked for here: a second call would add another maxMonster
    // monsters, so callers must test isUnlocked first, as UnlockReachedFloor does.
    for (int i = 0; i < maxMonster; ++i) Create();
    const int topFloor = CGameMode::TopFloor();
    const bool infinityMidBoss =
        topFloor == kInfinityTopFloor && mode_->Battle().curMaxFloor == kInfinityMidFloor;
    if (infinityMidBoss || curFloor == topFloor) CreateBoss();
}

void CFloor::Seal() {
    seal = true;
    for (GameObject* monster : monsterList) monster->SetActive(false);
    SetShown(sealObj, true);
    SetShown(unlockObj, false);
    monsterList.clear();
}

void CFloor::Update(float frameTime) {
    if (seal || !unlocked) return;
    // The timer stops at 0 while the floor is full. The next death is then replaced at the
    // following update, and one that comes a second later waits out the other 4 of the 5 seconds.
    curCreateTime = std::max(0.0f, curCreateTime - frameTime);
    // The boss counts towards the limit: a top floor starts with 8 in the list, so its first
    // respawn needs two deaths.
    if (curCreateTime > 0 || static_cast<int>(monsterList.size()) >= maxMonster) return;
    curCreateTime += maxCreateTime;
    Create();
}

void CFloor::DeleteMonster(const GameObject& go) {
    const auto found = std::find(monsterList.begin(), monsterList.end(), &go);
    // A monster already dropped from the list, by Seal for instance, is not counted as a kill.
    if (found == monsterList.end()) return;
    monsterList.erase(found);
    ++killCount_;
}

void CFloor::Create() {
    const float x = mode_->Battle().GameRandom().Range(-kMonsterSpreadX, kMonsterSpreadX);
    monsterList.push_back(&mode_->CreateMonster(-1, Vec3{x, LineY(), 0}, curFloor));
}

std::string CFloor::BossPrefabName(const std::string& towerBoss, int curMaxFloor) {
    if (towerBoss != kInfinityBoss) return towerBoss;
    if (curMaxFloor == kInfinityMidFloor) return "boss_4";
    if (curMaxFloor == kInfinityTopFloor) return "boss_6";
    return towerBoss;
}

void CFloor::CreateBoss() {
    const CTowerData& tower = *CCommon::curTowerData;
    const std::string name = BossPrefabName(tower.bossPrefabName, mode_->Battle().curMaxFloor);
    GameObject& boss = CObjectPool::Instance().GetObject(Resources::Load("Prefabs/Boss/" + name),
                                                         Vec3{kBossX, LineY(), 0});
    CUnitBase* unit = boss.GetComponent<CUnitBase>();
    if (unit == nullptr) {
        Log::Write("Prefabs/Boss/" + name + " has no unit");
        return;
    }
    const Decimal L = mode_->GetMonsterLevelByFloor(curFloor);
    const bool infinity = tower.bossPrefabName == kInfinityBoss;
    // For L = 10 an ordinary boss gets power 500, armor 100 and life 6000; the infinity one gets
    // 700, 100 and 10000.
    unit->SetLevel(L, Decimal::SaturatingMul(infinity ? kInfinityBossPower : kBossPower, L),
                   Decimal::SaturatingMul(kBossArmor, L),
                   Decimal::SaturatingMul(infinity ? kInfinityBossHP : kBossHP, L), kBossSpeed,
                   kBossCriticalRate, kBossCriticalDamage);
    monsterList.push_back(&boss);
    unit->SetFloor(curFloor);
}

void CFloor::Close() {
    for (GameObject* monster : monsterList) monster->SetActive(false);
    monsterList.clear();
    for (const ObjectRef* own : {&floorObj, &unlockObj, &sealObj}) {
        if (GameObject* object = own->Get()) object->GetWorld().Destroy(*object);
    }
}

}  // namespace gs
