#pragma once
// The frame every boss shares (the six boss classes derive from it): a delayed entrance the first
// time the object is made (hidden and inert, then an appear effect, then the body shows), no
// knock-back, the boss reward multiplier, the clear of the tower at its death with a clear effect,
// and the helpers its timed special attacks use on the player units of its floor.
//
// In the infinity tower the bosses met on the way (classes 4 and 6) are ordinary monsters with the
// boss reward: only the one met while the highest floor reached is the tower's top floor clears it.
//
// Entrance (first creation only, 1.8 s) -> idle -> attack while units are near -> dying -> back to
// the pool. A boss reused from the pool shows at once.
#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/CUnitMonster.h"
#include "engine/resources/PrefabRef.h"
#include "engine/scene/Math.h"

namespace gs {

class SpriteRenderer;

class CUnitBoss : public CUnitMonster {
  public:
    static constexpr double kAppearEffectDelay = 1.0;  // hidden this long before the appear effect
    static constexpr double kShowSpriteDelay = 0.8;    // and the body shows this long after it

    bool apearing = false;  // the entrance runs: no step at all

    using CUnitMonster::SetLevel;
    // Marks the boss (see the infinity-tower rule above) with the boss reward, then the monster's
    // stats (no elite roll for a boss).
    void SetLevel(const Decimal& _level, const Decimal& _power, const Decimal& _armor,
                  const Decimal& _maxHP, float _moveSpeed, float _criticalRate,
                  const Decimal& _criticalDamage) override;
    // Bosses are never knocked back.
    void SetPush(float /*push*/) override {}
    // The monster's death (loot, experience, the clear), then the clear effect.
    void DoWhenDie() override;

    void SpawnEffect();
    void ShowSprite();

    // The class number N of the appear and clear effects ("..._BossAppear_N", "..._clear_N").
    int Number() const { return number_; }

  protected:
    // `number` names the effects; `stepsAsideInInfinity` applies the infinity-tower rule.
    CUnitBoss(int number, bool stepsAsideInInfinity);

    void Awake() override;
    void Start() override;
    void Update() override;

    // Loads the templates the class summons or fires (once, at creation).
    virtual void LoadTemplates() {}
    // Per-frame work of the classes that have some outside the fight, after the monster step.
    virtual void StepAppeared(float /*dt*/) {}

    // Adds dt to a special attack's timer; true (and the timer back at 0) once it is above period.
    static bool Elapsed(float& timer, float period, float dt);
    // On the first attack frame, faces the side the soldiers come from (the monster's rule).
    void FaceTheFight();
    // Back to idle when no player unit stands within gap (the caller's frame goes on).
    void LeaveFightBeyond(float gap);

    // The living player units on this boss's floor, in tag order (at most `limit`).
    std::vector<CUnitBase*> UnitsOnMyFloor(size_t limit = SIZE_MAX) const;
    // Whether any object carries the "Player" tag.
    static bool AnyPlayerObject();
    // The counter-strike on every living player unit of this floor.
    void StrikeUnitsOnMyFloor();
    // A monster from `res` at this boss on its floor (on no floor list); nothing outside a battle.
    void Summon(const PrefabRef& res);
    // Raises life by `amount`, never above maxHP.
    void RecoverLife(const Decimal& amount);

    // An effect template by path at `at`; nullptr (logged by the spawner) when it is missing.
    static GameObject* PlayEffect(std::string_view path, Vec3 at, Vec3 effectScale = {1, 1, 1});
    // The boss's drawing scale, for effects drawn at its size.
    Vec3 DrawingScale() const;

  private:
    bool ClearsTheTower() const;

    int number_;
    bool stepsAsideInInfinity_;
    SpriteRenderer* body_ = nullptr;
};

}  // namespace gs
