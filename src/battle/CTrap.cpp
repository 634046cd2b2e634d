/*
 * Keeps a list of the player objects inside the trigger box and applies the trap's effects to them
 * in ticks. Update first advances the quiet and active phases, then lets the tick timer run only
 * while the trap is active and the list is not empty. A tick builds one damage packet, applies it
 * with the other effects to the listed objects that are still active, and then tidies the list.
 * Burn and curse effects come from the object pool and return to it by timer.
 */
#include "battle/CTrap.h"

#include <algorithm>

#include "battle/BattleContext.h"
#include "battle/CObjectPool.h"
#include "battle/CUnitBase.h"
#include "core/CCommon.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/util/Random.h"

namespace gs {
namespace {

const NameId kPlayerTag{"Player"};
constexpr std::string_view kBurnPath = "Prefabs/Eft/eftPrefab_trap_burn";
constexpr std::string_view kCursePath = "Eft/eftPrefab_curse";
const Vec3 kCurseOffset{0, 0.2f, 0};

float DifficultyFactor() {
    switch (CCommon::difficulty) {
        case enumDifficulty::normal:
            return 3;
        case enumDifficulty::hard:
            return 6;
        case enumDifficulty::easy:
            break;
    }
    return 1;
}

// A deactivated object counts as gone too, since pooled units are switched off rather than
// destroyed.
bool IsGone(const ObjectRef& object) {
    const GameObject* found = object.Get();
    return found == nullptr || !found->ActiveInHierarchy();
}

}  // namespace

void CTrap::Fields(FieldVisitor& fields) {
    CBehaviour::Fields(fields);
    fields("dotDamageRate", dotDamageRate)("speedRate", speedRate)("pushRate", pushRate)(
        "floorDown", floorDown);
    fields("curseTime", curseTime)("effectDelay", effectDelay)("effectTime", effectTime);
    fields("dotDamageTime", dotDamageTime)("activeSprite", activeSprite);
}

// Traps are made for one battle at its difficulty and never reused, so the rate is scaled once.
void CTrap::Awake() {
    dotDamageRate *= DifficultyFactor();
    burnRes = Resources::Load(kBurnPath);
    curseRes = Resources::Load(kCursePath);
    look_ = Owner().GetComponentInChildren<SpriteRenderer>(true);
    if (look_ != nullptr) quietSprite_ = look_->sprite;
}

void CTrap::SetLevel(const Decimal& _level) {
    level = _level;
    // Level 12 gives power 120; very large levels saturate instead of overflowing.
    power = Decimal::SaturatingMul(kPowerPerLevel, _level);
}

void CTrap::OnTriggerEnter(BoxCollider2D& other) {
    GameObject& object = other.Owner();
    if (!object.CompareTag(kPlayerTag)) return;
    // Each object is listed once, so a repeated enter event cannot make a tick hit it twice.
    if (std::find(damageTarget.begin(), damageTarget.end(), ObjectRef(object)) ==
        damageTarget.end())
        damageTarget.emplace_back(object);
}

void CTrap::OnTriggerExit(BoxCollider2D& other) {
    // Needs no tag test: erasing an object that was never listed does nothing.
    std::erase(damageTarget, ObjectRef(other.Owner()));
}

void CTrap::Update() {
    const float dt = Time().SmoothDeltaTime();
    // Phases advance even with nobody inside, so the rhythm does not depend on visitors.
    active_ = StepPhases(dt);
    ShowPhase(active_);
    if (!active_ || damageTarget.empty()) return;
    // The timer pauses while the trap is quiet or empty and keeps its remainder. It starts at 0,
    // so the first unit to enter an active trap is hit in the next update.
    delay -= dt;
    if (delay > 0) return;
    Tick();
}

// A new periodic trap is active for one frame, then quiet for effectDelay, then active for
// effectTime, and so on; the frame that ends an active phase still counts as active.
bool CTrap::StepPhases(float dt) {
    if (effectDelay <= 0) return true;
    // The frame that uses up the quiet time still returns false; activity resumes on the following
    // one.
    if (curEffectDelay > 0) {
        curEffectDelay -= dt;
        return false;
    }
    curEffectTime -= dt;
    // Both counters start at 0, so the first step already falls below 0 and begins the quiet
    // phase.
    if (curEffectTime < 0) {
        curEffectDelay = effectDelay;
        curEffectTime = effectTime;
    }
    return true;
}

void CTrap::ShowPhase(bool active) {
    // The sprite is touched only when the phase changes. shownActive_ starts false, matching the
    // template sprite saved in Awake.
    if (look_ == nullptr || activeSprite.empty() || active == shownActive_) return;
    shownActive_ = active;
    look_->sprite = active ? activeSprite : quietSprite_;
}

void CTrap::Tick() {
    const bool onlyHero = CCommon::GetActiveSkillCodeValue("unit_ignore_trap") > Decimal::Zero;
    const GameObject* hero = Battle().HeroObject();
    FillPacket();
    // By index: a hit may spawn objects, but nothing here adds to or removes from the list.
    for (size_t i = 0; i < damageTarget.size(); ++i) {
        GameObject* object = damageTarget[i].Get();
        if (object == nullptr || !object->ActiveInHierarchy()) continue;
        if (onlyHero && object != hero) continue;
        Affect(*object);
    }
    // Removes at most one gone entry per tick; others left in the list are skipped by the loop
    // above until their turn.
    DropFirstGone();
    delay = kTickPeriod;
}

// Worked example: a template rate of 0.5 is 1.5 on normal, so a level 10 trap with power 100 deals
// 150 before the unit's defence.
void CTrap::FillPacket() {
    damageData = CDamageData{};
    damageData.level = level;
    damageData.direction = 0;
    damageData.push = false;
    damageData.damage = Decimal::SaturatingMul(power, Decimal::FromFloat(dotDamageRate));
    damageData.criticalRate = 0;
    // A multiplier of 1 keeps damage unchanged even if a roll of exactly 0 passes the critical
    // test in CUnitBase::SetDamage.
    damageData.criticalDamage = Decimal::One;
}

void CTrap::Affect(GameObject& object) {
    CUnitBase* unit = object.GetComponent<CUnitBase>();
    if (dotDamageRate > 0) {
        if (dotDamageTime <= 0) {
            SendMessageTo(object, kSetDamage, damageData);
        } else if (unit != nullptr) {
            Attach(burnRes, *unit, {}, dotDamageTime);
            // Replaces the unit's running burn rather than adding to it, so standing in the trap
            // renews the burn.
            unit->DotDamageTime(damageData, dotDamageTime);
        }
    }
    // CUnitBase lets speed and push rates lapse after one second, about one tick period, so they
    // must be sent again at each tick.
    SendMessageTo(object, kSetSpeedRate, speedRate);
    SendMessageTo(object, kSetPushRate, pushRate);
    // The roll is drawn only by traps that can drop units, so other traps do not consume a battle
    // random number.
    if (floorDown > 0 && Battle().GameRandom().Value() < kDropChance)
        SendMessageTo(object, kFloorDown, floorDown);
    if (curseTime > 0 && unit != nullptr) {
        Attach(curseRes, *unit, kCurseOffset, curseTime);
        unit->Curse(curseTime);
    }
}

void CTrap::Attach(const PrefabRef& effect, CUnitBase& unit, Vec3 localPosition, float seconds) {
    GameObject& host = unit.Owner();
    GameObject& shown = CObjectPool::Instance().GetObject(effect, host.Position(), 0, seconds);
    // The local position and rotation are set after the parent, because they are relative to it;
    // the effect then follows the unit until its timer ends.
    shown.SetParent(&host);
    shown.SetLocalPosition(localPosition);
    shown.SetLocalRotation(0);
}

void CTrap::DropFirstGone() {
    const auto gone = std::find_if(damageTarget.begin(), damageTarget.end(), IsGone);
    if (gone != damageTarget.end()) damageTarget.erase(gone);
}

}  // namespace gs
