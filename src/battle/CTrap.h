#pragma once
// A floor hazard: the battle mode places one on every fifth floor and two on every tenth (never on
// the top floor), each from its tower's trap template. Its settings choose what it does, once a
// second, to the player units standing in it: damage at once or over time, slowing, weakening
// against knock-back, dropping units to a lower floor, cursing. A periodic trap is quiet for
// effectDelay seconds, then active for effectTime seconds, and so on. Traps touch player units
// only, cannot be hurt, and live as long as their floor (children of its background, not pooled).
//
// The damage rate is the template's times 3 on normal and 6 on hard. While the active skill
// "unit_ignore_trap" runs, only the hero is touched.
#include <string>
#include <vector>

#include "battle/CBehaviour.h"
#include "battle/CDamageData.h"
#include "engine/resources/PrefabRef.h"
#include "engine/scene/Math.h"
#include "engine/scene/ObjectRef.h"
#include "engine/util/Decimal.h"

namespace gs {

class CUnitBase;
class SpriteRenderer;

class CTrap : public CBehaviour {
  public:
    static constexpr float kTickPeriod = 1;     // seconds between two ticks while units are inside
    static constexpr float kDropChance = 0.8f;  // a floor drop succeeds below this roll
    static inline const Decimal kPowerPerLevel = 10;

    // Settings (template fields).
    float dotDamageRate = 0;   // damage per tick as a multiple of power; 0 = no damage
    float speedRate = 1;       // walking-speed factor given to the units inside
    float pushRate = 1;        // knock-back factor given to the units inside
    int floorDown = 0;         // floors a unit drops on a successful roll
    float curseTime = 0;       // seconds of curse given per tick
    float effectDelay = 0;     // quiet phase of a periodic trap; 0 = always active
    float effectTime = 3;      // active phase of a periodic trap
    float dotDamageTime = 0;   // above 0: the damage is dealt over this many seconds
    std::string activeSprite;  // drawn while the trap is active; "" keeps the template's look

    // State.
    CDamageData damageData;
    Decimal level = 0;  // the floor's monster level
    Decimal power = 0;  // kPowerPerLevel x level
    float delay = 0;    // seconds to the next tick
    float curEffectDelay = 0;
    float curEffectTime = 0;
    std::vector<ObjectRef> damageTarget;  // player objects inside, in order of entry

    void Fields(FieldVisitor& fields) override;
    void SetLevel(const Decimal& _level) override;

    // Whether the trap worked in its last frame (a periodic trap outside its quiet phase).
    bool IsActive() const { return active_; }

  protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(BoxCollider2D& other) override;
    void OnTriggerExit(BoxCollider2D& other) override;

  private:
    // Runs the quiet and active phases; false while quiet.
    bool StepPhases(float dt);
    void Tick();
    void FillPacket();
    void Affect(GameObject& object);
    // The effect template on the unit for `seconds`, at a local offset.
    static void Attach(const PrefabRef& effect, CUnitBase& unit, Vec3 localPosition, float seconds);
    void DropFirstGone();
    void ShowPhase(bool active);

    PrefabRef burnRes;   // "Prefabs/Eft/eftPrefab_trap_burn"
    PrefabRef curseRes;  // "Eft/eftPrefab_curse"
    SpriteRenderer* look_ = nullptr;
    std::string quietSprite_;
    bool active_ = true;
    bool shownActive_ = false;
};

}  // namespace gs
