// Using an active skill of the hero on the field: the cool-down and running time it starts, and
// the hand-over to the battle.
#include <string>

#include "core/CCommon.h"
#include "core/SkillBattleLink.h"
#include "core/SkillValue.h"
#include "engine/util/Log.h"

namespace gs {
namespace {

// The skill's cool-down in seconds, shortened by the passive "hero_skillcooltime" percentage.
float DiscountedCoolTime(const CSkillData& skill) {
    const float discount = CCommon::GetPassiveSkillCodeValue("hero_skillcooltime").ToFloat();
    if (discount > 0) return skill.coolTime * (1 - discount / 100);
    return skill.coolTime;
}

// activeTime + activeTimeInc per level above 1.
float RunningTime(const CSkillData& skill, int level) {
    return skill.activeTime.ToFloat() +
           skill.activeTimeInc.ToFloat() * static_cast<float>(level - 1);
}

}  // namespace

void CCommon::UseSkill(int skillIdx) {
    if (skillIdx < 0 || skillIdx >= kHeroSkillSlots) {
        Log::Write("no skill slot " + std::to_string(skillIdx));
        return;
    }
    CPlayerHero& current = GetCurHero();
    const auto slot = static_cast<size_t>(skillIdx);
    const int level = current.skillLevel[slot];
    if (level < 1) {
        Log::Write("等级 0");
        return;
    }
    const CSkillData* skill = SkillOfSlot(curHeroIdx, skillIdx);
    if (skill == nullptr) {
        Log::Write("hero " + std::to_string(curHeroIdx) + " has no skill in slot " +
                   std::to_string(skillIdx));
        return;
    }

    current.skillCoolTime[slot] = GetNextTickTime(DiscountedCoolTime(*skill));
    current.skillCoolTimeMax[slot] = skill->coolTime;
    const float running = RunningTime(*skill, level);
    current.skillActiveTime[slot] = running;
    current.skillActiveTimeMax[slot] = running;

    SkillBattleLink* battle = SkillBattleLink::Current();
    if (battle == nullptr) return;
    battle->UseSkill(skillIdx, *skill, running);
    if (!skill->effectPrefabName[0].empty()) battle->PlayEffectAtHero(skill->effectPrefabName[0]);
}

}  // namespace gs
