/*
 * Runs a boss's life around the monster code it extends. Start hides the body and queues
 * SpawnEffect, which in turn queues ShowSprite; until that last call clears apearing, Update
 * returns at once. From then on a frame runs the monster step and, unless the boss is dying, the
 * subclass's StepAppeared. The later functions are helpers that the subclasses' attacks call for
 * timers, targets, summons, healing and effects.
 */
#include "battle/CUnitBoss.h"

#include <algorithm>
#include <string>

#include "battle/BattleContext.h"
#include "battle/CContainerUtil.h"
#include "battle/CEffectManager.h"
#include "battle/CGameMode.h"
#include "core/CCommon.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"

namespace gs {
namespace {

const NameId kPlayerTag{"Player"};
const NameId kSpawnEffectTask{"SpawnEffect"};
const NameId kShowSpriteTask{"ShowSprite"};

constexpr std::string_view kAppearEffect = "Prefabs/Boss/eftPrefab_BossAppear_";
constexpr std::string_view kClearEffect = "Prefabs/Boss/eftPrefab_clear_";
constexpr std::string_view kInfinityBoss = "boss_7";

}  // namespace

CUnitBoss::CUnitBoss(int number, bool stepsAsideInInfinity)
    : number_(number), stepsAsideInInfinity_(stepsAsideInInfinity) {}

void CUnitBoss::Awake() {
    CUnitMonster::Awake();
    body_ = Owner().GetComponentInChildren<SpriteRenderer>(true);
    // Called here and not in the constructor, where a virtual call would not reach the derived
    // class's override.
    LoadTemplates();
}

// The entrance runs once per object: a boss taken from the pool again skips it. Its calls are not
// cancelled by a deactivation, so an entrance cut short still ends with the body shown.
void CUnitBoss::Start() {
    CUnitMonster::Start();
    if (body_ != nullptr) body_->SetEnabled(false);
    apearing = true;
    Invoke(kSpawnEffectTask, kAppearEffectDelay, &CUnitBoss::SpawnEffect);
}

void CUnitBoss::SpawnEffect() {
    PlayEffect(std::string(kAppearEffect) + std::to_string(number_), Owner().Position(),
               DrawingScale());
    Invoke(kShowSpriteTask, kShowSpriteDelay, &CUnitBoss::ShowSprite);
}

void CUnitBoss::ShowSprite() {
    if (body_ != nullptr) body_->SetEnabled(true);
    apearing = false;
}

// False means the boss does not count as the tower's end. With a maxFloor of 300, a class 4 boss
// in the boss_7 tower gets false while curMaxFloor is 200 and true at 300; with no current tower
// the answer is true.
bool CUnitBoss::ClearsTheTower() const {
    if (!stepsAsideInInfinity_) return true;
    const std::optional<CTowerData>& tower = CCommon::curTowerData;
    if (!tower || tower->bossPrefabName != kInfinityBoss) return true;
    return Battle().curMaxFloor == tower->maxFloor;
}

void CUnitBoss::SetLevel(const Decimal& _level, const Decimal& _power, const Decimal& _armor,
                         const Decimal& _maxHP, float _moveSpeed, float _criticalRate,
                         const Decimal& _criticalDamage) {
    isBoss = ClearsTheTower();
    powerMulti = kBossPowerMulti;
    CUnitMonster::SetLevel(_level, _power, _armor, _maxHP, _moveSpeed, _criticalRate,
                           _criticalDamage);
}

void CUnitBoss::Update() {
    if (apearing) return;
    CUnitMonster::Update();
    // Tested after the monster step, so a death that begins in that step already stops the
    // subclass's work in this frame.
    if (!IsDead()) StepAppeared(FrameDelta());
}

void CUnitBoss::DoWhenDie() {
    CUnitMonster::DoWhenDie();
    PlayEffect(std::string(kClearEffect) + std::to_string(number_), Owner().Position(),
               DrawingScale());
}

// The comparison is strict and the excess is dropped: with period 3 and steps of 0.5 the sixth
// call reaches 3.0 and gives false, the seventh reaches 3.5, gives true and restarts from 0.
bool CUnitBoss::Elapsed(float& timer, float period, float dt) {
    timer += dt;
    if (timer <= period) return false;
    timer = 0;
    return true;
}

void CUnitBoss::FaceTheFight() {
    // aiValue is the latch: once it is 1 the facing is left alone here until something sets it
    // back to 0. Floor 3 gives -1 (left), floor 4 gives 1.
    if (aiValue != 0) return;
    SetDirection(curFloor % 2 != 0 ? -1 : 1);
    aiValue = 1;
}

void CUnitBoss::LeaveFightBeyond(float gap) {
    if (!PlayerWithin(gap)) SetMode(enumMode::idle);
}

std::vector<CUnitBase*> CUnitBoss::UnitsOnMyFloor(size_t limit) const {
    const std::vector<CUnitBase*>& onFloor = CContainerUtil::GetUnitBaseWithTag(curFloor);
    // Returns a copy, so callers can strike units while looping even if that changes the shared
    // list. The limit is cut to the list's size before the cast, as the default SIZE_MAX would not
    // fit a ptrdiff_t.
    return {onFloor.begin(),
            onFloor.begin() + static_cast<std::ptrdiff_t>(std::min(limit, onFloor.size()))};
}

bool CUnitBoss::AnyPlayerObject() {
    return !CContainerUtil::FindGameObjectsWithTag(kPlayerTag).empty();
}

void CUnitBoss::StrikeUnitsOnMyFloor() {
    for (CUnitBase* unit : UnitsOnMyFloor()) SetDamageToPlayer(unit->Owner());
}

void CUnitBoss::Summon(const PrefabRef& res) {
    if (CGameMode::instance != nullptr && res)
        CGameMode::instance->CreateMonster(res, Owner().Position(), curFloor);
}

void CUnitBoss::RecoverLife(const Decimal& amount) {
    // With maxHP 100 and curHP 98, an amount of 5 gives 103, cut to 100. hpRate has to follow
    // because curHP is written directly here.
    curHP = std::min(Decimal::SaturatingAdd(curHP, amount), maxHP);
    hpRate = maxHP > Decimal::Zero ? (curHP / maxHP).ToFloat() : 0.0f;
}

GameObject* CUnitBoss::PlayEffect(std::string_view path, Vec3 at, Vec3 effectScale) {
    return CEffectManager::Instance().Create(path, at, effectScale);
}

Vec3 CUnitBoss::DrawingScale() const {
    const Vec2 drawn = Owner().LocalScale();
    return {drawn.x, drawn.y, 1};
}

}  // namespace gs
