#pragma once
// A hero skill's effect at a slot level: value + valueInc * (level - 1). Level 0 therefore gives
// value - valueInc, as the game has always counted it.
#include "data/DataRecords.h"
#include "engine/util/Decimal.h"

namespace gs {

Decimal SkillValue(const CSkillData& skill, int level);

}  // namespace gs
