#pragma once
// Runs the boost timers (experience, speed, automatic fairy) and the running time of every hero
// skill down, once per frame for the whole run. During a battle it renews a booster that ran out
// through the battle screen's own booster action.
#include "engine/scene/Component.h"

namespace gs {

// The battle screen's booster actions (its shop buttons), which buy a booster again. The battle
// screen installs itself while it exists.
class BoostRenewalTarget {
  public:
    virtual ~BoostRenewalTarget() = default;
    virtual void OnBuyExpBoosterBtn() = 0;
    virtual void OnBuyTimeBoosterBtn() = 0;

    // The installed target, or nullptr when no battle screen exists.
    static BoostRenewalTarget* Current();
    static void Install(BoostRenewalTarget& target);
    // Removes the target when it is the one installed.
    static void Uninstall(const BoostRenewalTarget& target);

  private:
    static inline BoostRenewalTarget* current_ = nullptr;
};

class CBoostManager : public Component {
  protected:
    void Update() override;

  private:
    // dt is this frame's smoothed delta at the current game speed.
    static void RunExpBoost(float dt);
    static void RunSpeedBoost(float dt);
    static void RunAutoFairy(float dt);
    static void RunSkillTimes(float dt);
};

}  // namespace gs
