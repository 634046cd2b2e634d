#pragma once
// A hero skill's effect at a slot level, and the skill record a hero's slot names.
#include "data/DataRecords.h"
#include "engine/util/Decimal.h"

namespace gs {

// value + valueInc * (level - 1). Level 0 therefore gives value - valueInc, as the game has
// always counted it.
Decimal SkillValue(const CSkillData& skill, int level);

// The skill record of slot `slot` of hero `heroIdx`, or nullptr when the slot names none.
const CSkillData* SkillOfSlot(int heroIdx, int slot);

}  // namespace gs
