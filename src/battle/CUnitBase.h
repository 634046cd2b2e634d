#pragma once
// The base of every fighter: soldiers, the hero, monsters and bosses. It holds the stats, the
// logical position, the hit and death animation, the timed effects of traps and bosses (slow,
// push weakness, curse, damage over time) and the game's one damage formula.
//
// Units live on pooled objects: they are deactivated when they die and activated again for the
// next spawn, so OnEnable resets the per-life state. Slow, curse, damage over time, cool-downs
// and lastDamage deliberately carry over from the previous life.
#include <cstddef>
#include <cstdint>

#include "battle/CBehaviour.h"
#include "battle/CDamageData.h"
#include "core/ProgressEnums.h"
#include "engine/resources/PrefabRef.h"
#include "engine/scene/Math.h"
#include "engine/scene/ObjectRef.h"
#include "engine/time/FrameTime.h"
#include "engine/util/Decimal.h"

namespace gs {

class BoxCollider2D;
class SpriteRenderer;

class CUnitBase : public CBehaviour {
  public:
    // Death animation lengths and the hit stun of a pushing hit.
    static constexpr float kDeathTime = 0.8f;
    static constexpr float kSummonDeathTime = 0.1f;
    static constexpr float kHitReactionTime = 0.1f;
    static constexpr float kHitPush = 4.0f;

    Decimal maxHP = 10;
    Decimal curHP = 10;
    float hpRate = 1;  // curHP / maxHP, for gauges
    Decimal armor = 1;
    Decimal power = 3;
    Decimal level = 1;
    float moveSpeed = 1;
    float criticalRate = 0.05f;
    Decimal criticalDamage = Decimal::FromParts(15, 0, 0, false, 1);  // 1.5
    PrefabRef bulletObj;                                              // projectile of ranged units
    float direction = 1;                                              // +1 faces right, -1 left
    int curFloor = 1;
    bool isHero = false;
    float hitReaction = 0;   // seconds of hit stun left
    Decimal lastDamage = 0;  // damage of the last hit, at most maxHP
    enumUnitType type = enumUnitType::melee;
    Vec3 position;           // logical position; the scene position is written from it
    float coolTime = 0;      // seconds until the next action
    float dontMoveTIme = 0;  // seconds of standing still after an action
    CDamageData damageData;  // this unit's outgoing hits
    float deadTime = 0;      // seconds of death animation left; > 0 means dying
    float deadJumpValue = 0;
    float deadOrgPosY = 0;
    float colliderOffTime = 0;
    CDamageData dotDamageData;
    float dotDamageTime = 0;
    float pushBack = 0;  // knock-back speed
    float scale = 2;     // drawing scale
    float speedRate = 1;
    float speedRateTime = 0;
    float pushRate = 1;
    float pushRateTime = 0;
    float curseTime = 0;
    // Where the tag cache's floor lists hold this unit: which filling of them, and the unit's
    // place in its tag's list then (the lists keep that order).
    struct FloorListPlace {
        uint64_t filling = 0;
        size_t order = 0;
    };
    FloorListPlace floorListPlace;

    void Fields(FieldVisitor& fields) override;

    using CBehaviour::SetLevel;
    virtual void SetLevel(const Decimal& _level, const Decimal& _power, const Decimal& _armor,
                          const Decimal& _maxHP, float _moveSpeed, float _criticalRate,
                          const Decimal& _criticalDamage);

    void SetFloor(int _floor) override;
    void SetPosition(Vec3 pos) override;
    void SetDamage(const CDamageData& packet) override;
    // A bullet's hit never knocks back: the packet is applied with push cleared.
    void SetDamageByBullet(const CDamageData& packet) override;
    void HealRate(const Decimal& rate) override;
    void Heal(const Decimal& amount) override;
    void SetSpeedRate(float rate) override;
    void SetPushRate(float rate) override;
    void FloorDown(int floors) override;

    virtual void SetPush(float push);
    // Dismisses a summoned unit: the death of a lethal hit, over 0.1 s.
    virtual void SummonDie();
    virtual void DoWhenDie() {}
    virtual void DoWhenDeactive() {}

    // Stat factors of boosts and skills; 1 for units without any.
    virtual Decimal GetDamageRate() const { return Decimal::One; }
    virtual Decimal GetArmorValue() const { return Decimal::One; }
    virtual Decimal GetPowerValue() const { return Decimal::One; }
    virtual Decimal GetHPValue() const { return Decimal::One; }
    virtual float GetSpeedValue() const { return 1; }
    virtual Decimal GetAtkSpeedValue() const { return Decimal::One; }
    virtual Decimal GetLastDamage() const { return lastDamage; }

    bool IsDead() const { return deadTime > 0; }
    float GetHPRate() const { return hpRate; }
    int GetFloor() const { return curFloor; }
    // Every change of curFloor goes through here, so the per-floor lists know of it.
    void MoveToFloor(int floor);
    // The share of a hit's raw damage that passes this unit's defence, 0.05 .. 1.
    Decimal GetDefenseRate(const CDamageData& packet) const;
    // The formula itself: armour times its boost factor against ten times the attacker's level.
    static Decimal DefenseRateOf(const Decimal& unitArmor, const Decimal& armorValue,
                                 const Decimal& attackerLevel);

    void Curse(float time) { curseTime = time; }
    float GetCurseTime() const { return curseTime; }
    float GetDotDamageTime() const { return dotDamageTime; }
    // Starts damage over time: the packet is applied once a second for `time` seconds.
    void DotDamageTime(const CDamageData& packet, float time);
    // The repeating damage-over-time tick (every second while active).
    void DotDamage();

    // Writes the logical position to the scene; during a hit stun the sprite alone is drawn
    // jittered in x (from the looks stream, so the jitter never reaches colliders or the game).
    void ApplyPosToTransform();

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // This frame's smoothed game delta, read every frame by every unit.
    float FrameDelta() const { return frameTime_->SmoothDeltaTime(); }
    // Sets the drawing colour of the unit's sprite (when it has one).
    void SetSpriteColor(Color color);
    Color SpriteColor() const;
    // The hit packet of this unit's own attacks, filled with its level, facing and critical stats.
    CDamageData& FillOwnPacket(const Decimal& damage);

  private:
    void StepDying(float dt);
    void StepTimers(float dt);
    void StartDying(float time);
    void RefreshHPRate();
    // Draws the sprite `x` world units beside the unit's place (0: on it).
    void SetSpriteJitter(float x);

    BoxCollider2D* collider_ = nullptr;
    SpriteRenderer* sprite_ = nullptr;
    const FrameTime* frameTime_ = nullptr;  // the World's, from Awake on
    // The inputs of the last defence rate worked out, and the rate.
    struct DefenseMemo {
        Decimal armor;
        Decimal armorValue;
        Decimal attackerLevel;
        Decimal rate;
        bool valid = false;
    };
    mutable DefenseMemo defenseMemo_;
};

}  // namespace gs
