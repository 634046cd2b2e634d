#pragma once
// One hero's progress: its unit stats, experience, revival wait and six skill slots.
#include <array>

#include "core/CPlayerUnit.h"
#include "core/ProgressEnums.h"
#include "engine/util/Decimal.h"

namespace gs {

struct CPlayerHero {
    CPlayerUnit unitData;     // level, stats and medals
    Decimal curExp = 0;       // experience toward the next level
    Decimal maxExp = 0;       // experience the next level needs
    Decimal curHp = 0;        // hit points during a battle
    Decimal coolTime = 0;     // tick time until which the fallen hero cannot return; 0 = none
    Decimal coolTimeMax = 0;  // length of that wait in seconds
    // Slot k follows skillId[k] of the hero's data record; slot 5 carries no skill.
    std::array<int, kHeroSkillSlots> skillLevel{};            // 0 = not learned
    std::array<Decimal, kHeroSkillSlots> skillPrice{};        // gold for the next skill level
    std::array<Decimal, kHeroSkillSlots> skillCoolTime{};     // tick time of readiness; 0 = ready
    std::array<float, kHeroSkillSlots> skillActiveTime{};     // seconds left; negative once over
    std::array<float, kHeroSkillSlots> skillCoolTimeMax{};    // cool-down as last used
    std::array<float, kHeroSkillSlots> skillActiveTimeMax{};  // running time as last used

    // Derives the stats, experience need and skill prices from hero table row unitData.index.
    void Setting();
    // One level up: the surplus experience carries over; stats are derived again and saved.
    void LevelUp();

    template <class Self, class Visit>
    static void VisitFields(Self& r, Visit&& visit) {
        visit("unitData", r.unitData);
        visit("curExp", r.curExp);
        visit("maxExp", r.maxExp);
        visit("curHp", r.curHp);
        visit("coolTime", r.coolTime);
        visit("coolTimeMax", r.coolTimeMax);
        visit("skillLevel", r.skillLevel);
        visit("skillPrice", r.skillPrice);
        visit("skillCoolTime", r.skillCoolTime);
        visit("skillActiveTime", r.skillActiveTime);
        visit("skillCoolTimeMax", r.skillCoolTimeMax);
        visit("skillActiveTimeMax", r.skillActiveTimeMax);
    }
};

}  // namespace gs
