#include "core/SkillValue.h"

namespace gs {

Decimal SkillValue(const CSkillData& skill, int level) {
    const Decimal extra = Decimal::SaturatingMul(skill.valueInc, Decimal(level) - Decimal::One);
    return Decimal::SaturatingAdd(skill.value, extra);
}

}  // namespace gs
