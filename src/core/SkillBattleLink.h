#pragma once
// The battle's side of a hero skill. CCommon::UseSkill starts the skill's timers and then hands it
// here; the battle mode installs itself while a battle runs. Without a battle the skill only
// starts its timers.
#include <string>

#include "data/DataRecords.h"

namespace gs {

class SkillBattleLink {
  public:
    virtual ~SkillBattleLink() = default;

    // Carries out the skill in the battle (targets, summons, auras) for `activeTime` seconds.
    virtual void UseSkill(int skillIdx, const CSkillData& skill, float activeTime) = 0;
    // Plays the skill's cast effect (a template path) at the hero's position, unit scale, no
    // parent.
    virtual void PlayEffectAtHero(const std::string& effectPrefab) = 0;

    // The link in use, or nullptr outside a battle.
    static SkillBattleLink* Current();
    static void Install(SkillBattleLink& link);
    // Removes the link when it is the one installed (a newer battle's link stays).
    static void Uninstall(const SkillBattleLink& link);

  private:
    static inline SkillBattleLink* current_ = nullptr;
};

}  // namespace gs
