#pragma once
// A player soldier (and the base of the hero and the summoned helpers). It appears at the entry
// of a floor, walks it, fights every monster it touches, shoots or heals by its unit type, and
// climbs one floor at the end line, which raises the reached floor. It never turns back.
#include <string>
#include <vector>

#include "battle/CUnitBase.h"
#include "battle/UnitServices.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class BoxCollider2D;

class CUnitPlayer : public CUnitBase {
  public:
    // Entry and end of a floor, the band in which a unit acts, and the dead body's bounds.
    static constexpr float kEndLine = 2.8f;
    static constexpr float kReentryX = 2.772f;
    static constexpr float kActionBand = 2.24f;
    static constexpr float kBodyBound = 1.96f;

    int unitIdx = -1;  // row in CCommon::unit; -1 for the hero and summons
    float moveDelayTime = 0;
    float throwTime = 0;
    std::string throwPrefabName;
    Decimal throwPowerRate = 1;
    float summonTime = 0;
    std::string summonPrefabName;
    Decimal summonRate = 1;
    std::vector<ComponentRef<CUnitPlayer>> summonWisp;
    std::vector<ComponentRef<CUnitPlayer>> summonJinny;

    using CUnitBase::SetLevel;
    // The base stats plus the soldier row; a row >= 0 counts one more live soldier of it.
    void SetLevel(const Decimal& _level, const Decimal& _power, const Decimal& _armor,
                  const Decimal& _maxHP, float _moveSpeed, float _criticalRate,
                  const Decimal& _criticalDamage, int _unitIdx);
    // Places the unit at the entry of a floor, facing the way that floor is walked.
    void SetFloor(int _floor) override;
    void SetMoveDelay(float t) override { moveDelayTime = t; }
    void SetDamage(const CDamageData& packet) override;
    void DoWhenDie() override;
    void DoWhenDeactive() override;

    Decimal GetPowerValue() const override;
    Decimal GetArmorValue() const override;
    Decimal GetHPValue() const override;
    Decimal GetAtkSpeedValue() const override;
    Decimal GetDamageRate() const override;
    float GetSpeedValue() const override;

    bool isEndLineOver() const;
    virtual void CheckEndLine();
    void DoAction();

    // Hero skills: throw one guided projectile a second for `time` seconds, and bring `time`
    // summoned helpers, one every 0.6 s.
    void Throw(const std::string& prefabName, float time, const Decimal& powerRate);
    void UpdateThrow();
    void Summon(const std::string& prefabName, float time, const Decimal& rate);
    void UpdateSummon();

    // The y of a floor's unit line.
    static float FloorLineY(int floor);

  protected:
    void Update() override;
    void OnTriggerEnter(BoxCollider2D& other) override;
    // The contact attack on the object whose collider this unit touched.
    virtual void ContactAttack(GameObject& target);

    // Puts the unit at the start of its current floor after passing an end line.
    void ReenterFloor(float drawScale);
    // Climbs one floor when the tower has one above; raises the reached floor either way.
    void ClimbAndRaiseReached();

  private:
    void FireBullet();
    void HealAlly();
    void ReturnDamage(const CDamageData& packet);
    void StealLife(const Decimal& damage);
    // The set-up of a projectile of this unit with the given damage.
    UnitServices::BulletShot OwnShot(const Decimal& damage, bool autoMove);
    // The list of this unit's summons of the kind the template name tells ("jinny", "wisp").
    std::vector<ComponentRef<CUnitPlayer>>* SummonsOfKind(const std::string& prefabName);
};

}  // namespace gs
