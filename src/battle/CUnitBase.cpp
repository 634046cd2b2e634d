/*
 * Carries the state and rules shared by battle units: stats, damage, healing, timed effects and
 * death. Activation clears the per-life state and starts a one-second burn task, and SetLevel then
 * supplies the stats and full health. Update runs either the death animation or the effect timers,
 * never both in one frame. Movement is worked out in the `position` field, which
 * ApplyPosToTransform, or StepDying for a dying unit, copies to the object. Direct hits and burn
 * ticks both pass through SetDamage, which starts the death once health is used up.
 */
#include "battle/CUnitBase.h"

#include <algorithm>

#include "battle/BattleContext.h"
#include "battle/CContainerUtil.h"
#include "battle/CDamageNumberManager.h"
#include "battle/CEffectManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/util/Random.h"

namespace gs {
namespace {

const NameId kDotDamageTask{"DotDamage"};

constexpr float kColliderOffDelay = 0.033f;
constexpr float kDeathJump = 1.5f;
constexpr float kDeathJumpFall = 4.0f;  // per second
constexpr float kDeathDrift = 2.0f;     // backwards, world units per second
constexpr float kPushDecay = 8.0f;      // per second
constexpr float kTrapEffectTime = 1.0f;
constexpr float kJitter = 0.05f;
constexpr Vec3 kHealEffectScale{0.5f, 0.5f, 0.5f};
constexpr Vec3 kUnitScale{1, 1, 1};
const Vec3 kHealEffectOffset{0, 0.1f, 0};
const Vec3 kNumberOffset{0, 0.4f, 0};
constexpr Color kDeadColor{0.5f, 0.5f, 0.5f, 1};

const Decimal kMinDefenseRate = Decimal::FromParts(5, 0, 0, false, 2);  // 0.05
const Decimal kTen = 10;
const Decimal kHundred = 100;

}  // namespace

void CUnitBase::Fields(FieldVisitor& fields) {
    fields("maxHP", maxHP)("curHP", curHP)("armor", armor)("power", power)("level", level);
    fields("moveSpeed", moveSpeed)("criticalRate", criticalRate)("criticalDamage", criticalDamage);
    fields("bulletObj", bulletObj)("direction", direction)("type", type)("scale", scale);
}

void CUnitBase::Awake() {
    collider_ = Owner().GetComponent<BoxCollider2D>();
    sprite_ = Owner().GetComponentInChildren<SpriteRenderer>(true);
    frameTime_ = &Time();
}

void CUnitBase::OnEnable() {
    hitReaction = 0;
    pushBack = 0;
    deadTime = 0;
    deadJumpValue = 0;
    deadOrgPosY = 0;
    colliderOffTime = 0;
    if (collider_ != nullptr) collider_->SetEnabled(true);
    SetSpriteColor(Color{});
    SetSpriteJitter(0);
    // The pool moves an object before activating it, so this picks up the new place instead of the
    // one from the previous life.
    position = Owner().Position();
    // Runs for the whole activation and does nothing while no burn is set. Cancelling on disable
    // keeps a reused unit from having two such tasks.
    InvokeRepeating(kDotDamageTask, 1.0, 1.0, &CUnitBase::DotDamage,
                    TaskOptions{.cancelOnDisable = true});
}

void CUnitBase::SetLevel(const Decimal& _level, const Decimal& _power, const Decimal& _armor,
                         const Decimal& _maxHP, float _moveSpeed, float _criticalRate,
                         const Decimal& _criticalDamage) {
    level = _level;
    power = _power;
    armor = _armor;
    moveSpeed = _moveSpeed;
    criticalRate = _criticalRate;
    criticalDamage = _criticalDamage;
    maxHP = _maxHP;
    // Health is refilled to the new maximum, so calling this on a wounded unit also heals it.
    curHP = _maxHP;
    hpRate = 1;
}

void CUnitBase::SetFloor(int _floor) { MoveToFloor(_floor); }

void CUnitBase::MoveToFloor(int floor) {
    // The old floor must be saved before the overwrite, because the container bookkeeping needs
    // both.
    const int from = curFloor;
    curFloor = floor;
    CContainerUtil::NoteFloorChange(*this, from);
}

void CUnitBase::SetPosition(Vec3 pos) { position = pos; }

void CUnitBase::Update() {
    const float dt = FrameDelta();
    if (IsDead()) {
        // The jump step is not scaled by dt, so without this test a dying unit would keep moving
        // while the game is paused.
        if (frameTime_->TimeScale() > 0) StepDying(dt);
        return;
    }
    StepTimers(dt);
}

void CUnitBase::StepDying(float dt) {
    // Tested above 0 so that the collider is switched off once, shortly after the death began.
    if (colliderOffTime > 0) {
        colliderOffTime -= dt;
        if (colliderOffTime <= 0 && collider_ != nullptr) collider_->SetEnabled(false);
    }
    position.x += dt * -kDeathDrift * direction;
    // The jump term is applied once per frame, as the original frame-locked animation did.
    position.y = std::max(deadOrgPosY, position.y + deadJumpValue / 30.0f);
    // From 1.5 the value reaches 0 after 0.375 s; from then on the unit falls, and the clamp above
    // stops it at the height where it died.
    deadJumpValue -= kDeathJumpFall * dt;
    Owner().SetPosition(position);
    deadTime -= dt;
    if (deadTime <= 0) {
        Owner().SetActive(false);
        // Called after the object is already inactive.
        DoWhenDeactive();
    }
}

void CUnitBase::StepTimers(float dt) {
    if (hitReaction > 0) hitReaction -= dt;
    // A push fades linearly: a value of 2 lasts 0.25 s and moves the unit about 0.25 units against
    // its direction. A small remainder below 0 is ignored by the test.
    if (pushBack > 0) {
        position.x -= pushBack * dt * direction;
        pushBack -= kPushDecay * dt;
    }
    // The rate returns to 1 only in the frame the timer runs out, so a rate renewed in time
    // continues without a gap.
    if (speedRateTime > 0) {
        speedRateTime -= dt;
        if (speedRateTime <= 0) speedRate = 1;
    }
    if (pushRateTime > 0) {
        pushRateTime -= dt;
        if (pushRateTime <= 0) pushRate = 1;
    }
    if (curseTime > 0) curseTime -= dt;
}

void CUnitBase::ApplyPosToTransform() {
    Owner().SetPosition(position);
    // Only the drawn image shakes; `position` and the object stay put. The shake draws from Looks
    // rather than from the battle's GameRandom, which decides critical hits.
    SetSpriteJitter(hitReaction > 0 ? Random::Looks().Range(-kJitter, kJitter) : 0.0f);
}

void CUnitBase::SetSpriteJitter(float x) {
    if (sprite_ != nullptr) sprite_->drawOffset = {x, 0};
}

Decimal CUnitBase::DefenseRateOf(const Decimal& unitArmor, const Decimal& armorValue,
                                 const Decimal& attackerLevel) {
    const Decimal defence = Decimal::SaturatingMul(unitArmor, armorValue);
    // A level-0 packet would divide by zero; it is met as the limit of a very weak attacker.
    if (attackerLevel <= Decimal::Zero)
        return defence > Decimal::Zero ? kMinDefenseRate : Decimal::One;
    // Armour 20 with armour value 1 against level 5 gives 1 - 20/50 = 0.6 of the damage. Armour 60
    // would give -0.2 and is raised to 0.05, so armour never blocks a hit completely.
    const Decimal rate = Decimal::One - defence / Decimal::SaturatingMul(attackerLevel, kTen);
    return std::clamp(rate, kMinDefenseRate, Decimal::One);
}

// The rate is a pure function of its three inputs, so a memo of the last inputs (value and
// scale) returns exactly what the formula would: a unit meets attackers of one level again and
// again.
Decimal CUnitBase::GetDefenseRate(const CDamageData& packet) const {
    const Decimal armorValue = GetArmorValue();
    DefenseMemo& memo = defenseMemo_;
    if (!memo.valid || !memo.armor.IsIdentical(armor) || !memo.armorValue.IsIdentical(armorValue) ||
        !memo.attackerLevel.IsIdentical(packet.level)) {
        memo.rate = DefenseRateOf(armor, armorValue, packet.level);
        memo.armor = armor;
        memo.armorValue = armorValue;
        memo.attackerLevel = packet.level;
        memo.valid = true;
    }
    return memo.rate;
}

void CUnitBase::SetDamage(const CDamageData& packet) {
    // A unit already dying (healed or dismissed while its death plays) dies only once.
    if (curHP.Sign() <= 0 || IsDead()) return;
    // Burn ticks and traps send packets without push, so they cause neither the shake nor a
    // knock-back.
    if (packet.push) {
        hitReaction = kHitReactionTime;
        SetPush(kHitPush);
    }
    Decimal rate = GetDefenseRate(packet);
    if (curseTime > 0) rate = rate / Decimal(2);
    Decimal dmg =
        Decimal::SaturatingMul(Decimal::SaturatingMul(packet.damage, rate), GetDamageRate());
    // The minimum of 1 is applied before the critical roll, so a critical hit multiplies at least
    // 1.
    if (dmg <= Decimal::One) dmg = Decimal::One;
    if (Battle().GameRandom().Value() <= packet.criticalRate)
        dmg = Decimal::SaturatingMul(dmg, packet.criticalDamage);
    // Capped at full health for whoever reads it; the subtraction below uses the uncapped damage,
    // so curHP may go below 0.
    lastDamage = std::min(dmg, maxHP);
    curHP = Decimal::SaturatingSub(curHP, dmg);
    RefreshHPRate();
    if (curHP.Sign() <= 0) StartDying(kDeathTime);
}

void CUnitBase::SetDamageByBullet(const CDamageData& packet) {
    // The caller's packet is const and may be used for other targets, so the push flag is cleared
    // on a copy.
    CDamageData unpushed = packet;
    unpushed.push = false;
    SetDamage(unpushed);
}

// A new push replaces the current one instead of adding to it. A pushRate of 0, as CPlainBoss
// sets, cancels knock-back entirely.
void CUnitBase::SetPush(float push) { pushBack = pushRate * push; }

// Starts the death directly, leaving curHP as it is.
void CUnitBase::SummonDie() { StartDying(kSummonDeathTime); }

void CUnitBase::StartDying(float time) {
    // The height at death becomes the ground for the jump, so it must be taken before StepDying
    // moves the unit.
    deadOrgPosY = position.y;
    colliderOffTime = kColliderOffDelay;
    deadTime = time;
    deadJumpValue = kDeathJump;
    SetSpriteColor(kDeadColor);
    SetSpriteJitter(0);
    // Comes last, so the handler sees the death timers and colour already set.
    DoWhenDie();
}

// A maximum of 0 gives a rate of 0 instead of a division by zero.
void CUnitBase::RefreshHPRate() { hpRate = maxHP.Sign() > 0 ? (curHP / maxHP).ToFloat() : 0.0f; }

// The rate is in percent: 15 on a maximum of 200 heals 30. At full health it returns before any
// effect or number appears.
void CUnitBase::HealRate(const Decimal& rate) {
    if (curHP >= maxHP) return;
    Heal(Decimal::SaturatingMul(maxHP, rate) / kHundred);
}

void CUnitBase::Heal(const Decimal& amount) {
    // The cap is the maximum times GetHPValue, not the plain maximum.
    curHP = std::min(Decimal::SaturatingAdd(curHP, amount),
                     Decimal::SaturatingMul(maxHP, GetHPValue()));
    const Vec3 at = Owner().Position();
    CEffectManager::Instance().Create(enumEffect::healTarget, at + kHealEffectOffset,
                                      kHealEffectScale);
    RefreshHPRate();
    // Shows the requested amount, even when the cap let less through.
    CDamageNumberManager::Instance().Create(amount, at + kNumberOffset,
                                            CDamageNumberManager::kHeal);
}

void CUnitBase::SetSpeedRate(float rate) {
    speedRate = rate;
    speedRateTime = kTrapEffectTime;
}

void CUnitBase::SetPushRate(float rate) {
    pushRate = rate;
    pushRateTime = kTrapEffectTime;
}

void CUnitBase::FloorDown(int floors) {
    // Created before the floor changes, so the effect appears where the unit was standing.
    CEffectManager::Instance().Create(enumEffect::trapFloorDown, Owner().Position(), kUnitScale);
    SetFloor(curFloor - floors);
}

void CUnitBase::DotDamageTime(const CDamageData& packet, float time) {
    // A new burn overwrites both the packet and the remaining time, so burns do not stack.
    dotDamageData = packet;
    dotDamageTime = time;
}

void CUnitBase::DotDamage() {
    if (dotDamageTime <= 0) return;
    // One second is paid per hit, so 3 gives three hits, and 2.5 also gives three (at 2.5, 1.5 and
    // 0.5 left). The first comes at the task's next beat, up to a second after the burn was set.
    dotDamageTime -= 1;
    SetDamage(dotDamageData);
}

// Refills the unit's single packet and returns a reference to it, so the next call overwrites what
// an earlier caller still holds. The push flag is not set here and keeps its previous value.
CDamageData& CUnitBase::FillOwnPacket(const Decimal& damage) {
    damageData.from = Owner();
    damageData.level = level;
    damageData.direction = direction;
    damageData.damage = damage;
    damageData.hero = isHero;
    damageData.criticalRate = criticalRate;
    damageData.criticalDamage = criticalDamage;
    return damageData;
}

void CUnitBase::SetSpriteColor(Color color) {
    if (sprite_ != nullptr) sprite_->color = color;
}

Color CUnitBase::SpriteColor() const { return sprite_ != nullptr ? sprite_->color : Color{}; }

}  // namespace gs
