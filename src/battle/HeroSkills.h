#pragma once
// The battle's side of the hero's active skills. CCommon::UseSkill starts a skill's timers and
// hands it here while a battle runs: the skill's screen effect and aura, and what its effect code
// does at once (strike every monster, heal or revive, throw, summon). Codes without an action of
// their own work through the active skill values while the skill runs. Also the once-a-second
// refresh of those values and the heals of the running heal skills.
#include <string>

#include "core/SkillBattleLink.h"
#include "engine/util/Decimal.h"

namespace gs {

class Component;
class GameObject;

class HeroSkills final : public SkillBattleLink {
  public:
    static constexpr float kScreenEffectDepth = -18;
    static constexpr float kWispSummons = 3;
    static inline const Decimal kJinnyRate = Decimal::FromParts(3, 0, 0, false, 1);  // 0.3

    // `timerOwner` runs the timers that take the auras off again; it outlives this object.
    explicit HeroSkills(Component& timerOwner) : timerOwner_(timerOwner) {}

    void UseSkill(int skillIdx, const CSkillData& skill, float activeTime) override;
    void PlayEffectAtHero(const std::string& effectPrefab) override;

    // Every second: recompute the active skill values, then heal by the running heal skills
    // ("hero_heal" the hero, "all_heal" every player unit). Nothing is healed without a hero.
    static void UpdateActiveSkill();

  private:
    struct Use;

    void AttachAura(const std::string& prefab, float activeTime);
    static void ShowScreenEffect(const std::string& prefab);
    static void Apply(const Use& use);
    // Runs `act` on every active object with the tag, after the skill's target effect there.
    template <class Act>
    static void OnEveryTagged(const Use& use, const char* tag, Act&& act);
    static void StrikeAllMonsters(const Use& use);
    static void ActOnHero(const Use& use);

    Component& timerOwner_;
};

}  // namespace gs
