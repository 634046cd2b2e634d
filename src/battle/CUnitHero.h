#pragma once
// The player's hero in battle: a soldier of its template's unit type with its own stat factors, a
// slow regeneration, half the knock-back, invulnerability and evasion skills, a climb that only
// happens while the HUD's switch is on, and a death that keeps it out of battle for a cool-down
// that grows with its level. At most one is in battle (the battle context's hero); it is placed,
// moved and swapped by the hero placement.
#include "battle/CUnitPlayer.h"

namespace gs {

struct CPlayerHero;

class CUnitHero : public CUnitPlayer {
  public:
    static constexpr float kDrawDepth = -2;  // in front of the soldiers
    static constexpr float kHealPeriod = 1;  // seconds between two regeneration heals
    // Levels up to this one fall without a cool-down; above it each level adds ten seconds, up
    // to kMaxCoolLevels levels.
    static constexpr int kFreeLevels = 10;
    static constexpr int kMaxCoolLevels = 360;
    static constexpr float kSecondsPerCoolLevel = 10;

    int heroID = 0;  // the hero's id in the hero table (1-based), set per template
    float healTime = 0;

    void Fields(FieldVisitor& fields) override;

    void SetPush(float push) override;
    void CheckEndLine() override;
    void SetDamage(const CDamageData& packet) override;
    void DoWhenDie() override;
    void DoWhenDeactive() override;

    Decimal GetPowerValue() const override;
    Decimal GetArmorValue() const override;
    Decimal GetHPValue() const override;
    Decimal GetAtkSpeedValue() const override;
    float GetSpeedValue() const override;

    // The hero in battle, or nullptr while none is (before its placement, after its death).
    static CUnitHero* InBattle();
    // Seconds a fallen hero of that level stays out, after the passive "hero_cooltime" discount.
    static float DeathCoolTime(const Decimal& heroLevel);

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Regenerate(float dt);
    void LeaveSealedFloor();
    // The progress record of this hero, or nullptr when the template names no hero.
    CPlayerHero* Record() const;
    // Starts the death cool-down; false when the revival artifact spared the hero instead.
    bool StartCoolTime(CPlayerHero& record);
};

}  // namespace gs
