#pragma once
// A monster on a floor (and the base of the bosses). It idles and wanders until a player unit
// comes near, then turns towards the side the soldiers come from and walks into the fight. It
// never attacks on its own: it answers every contact attack with a counter-strike. A few are
// elites with tripled stats and a blinking tint. Its death pays gold (rarely a gem), hero
// experience, and for the boss the clear of the tower.
#include "battle/CUnitBase.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class UnitLifeGauge;

class CUnitMonster : public CUnitBase {
  public:
    enum class enumMode : int { idle = 0, attack = 1 };

    // How near a player unit must be to draw a monster (a boss) into the fight.
    static constexpr float kNoticeGap = 2.0f;
    static constexpr float kBossNoticeGap = 5.0f;
    static constexpr float kBodyBound = 1.96f;
    // Reward multipliers of elites and bosses.
    static constexpr float kElitePowerMulti = 5;
    static constexpr float kBossPowerMulti = 100;

    enumMode mode = enumMode::idle;
    float aiTime = 0;   // seconds left of the current idle phase
    float aiValue = 0;  // idle: 1 walking, 0 standing; attack: 1 once facing the fight
    float blinkTime = 0;
    bool isBoss = false;
    float powerMulti = 1;
    ComponentRef<UnitLifeGauge> gauge;  // the life bar among the children, when there is one

    using CUnitBase::SetLevel;
    // Base stats, then the elite roll, the difficulty and the infinity-tower factors.
    void SetLevel(const Decimal& _level, const Decimal& _power, const Decimal& _armor,
                  const Decimal& _maxHP, float _moveSpeed, float _criticalRate,
                  const Decimal& _criticalDamage) override;
    void SetDamage(const CDamageData& packet) override;
    // The counter-strike on the player unit whose contact attack just reached this monster.
    void SetDamageToPlayer(GameObject& target) override;
    void DoWhenDie() override;

    void SetMode(enumMode newMode);
    void SetDirection(int d);
    void Update_Idle();
    virtual void Update_Attack();

  protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

    // Whether a player unit on this monster's floor stands within `gap` of it.
    bool PlayerWithin(float gap) const;

  private:
    bool RollElite() const;
    void ApplyStatFactor(const Decimal& factor, bool withLevel);
    void BlinkEliteTint(float dt);
    void DropLoot();
    void PayHeroExperience();
    void Clear();
};

}  // namespace gs
