/*
 * Computes a skill's strength at a level and finds the skill in a hero's slot by checked indexes.
 */
#include "core/SkillValue.h"

#include "data/CDataBase.h"

namespace gs {

Decimal SkillValue(const CSkillData& skill, int level) {
    // With value 10 and valueInc 2, level 4 gives 10 + 2 * 3 = 16; huge results saturate.
    const Decimal extra = Decimal::SaturatingMul(skill.valueInc, Decimal(level) - Decimal::One);
    return Decimal::SaturatingAdd(skill.value, extra);
}

const CSkillData* SkillOfSlot(int heroIdx, int slot) {
    const auto& heroes = CDataBase::hero();
    if (heroIdx < 0 || static_cast<size_t>(heroIdx) >= heroes.size()) return nullptr;
    const auto& ids = heroes[static_cast<size_t>(heroIdx)].skillId;
    if (slot < 0 || static_cast<size_t>(slot) >= ids.size()) return nullptr;
    return CDataBase::GetSkillDataByID(ids[static_cast<size_t>(slot)]);
}

}  // namespace gs
