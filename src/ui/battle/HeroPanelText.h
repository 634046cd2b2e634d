#pragma once
// The hero panel's texts and colours that follow from plain values: hero name colours, skill
// level captions, skill tooltips and the boss tower that gives a hero.
#include <string>
#include <string_view>

#include "data/DataRecords.h"
#include "engine/scene/Math.h"
#include "engine/util/Decimal.h"

namespace gs {

// The colour of hero `heroIndex`'s name and name plate; white past the eight named heroes.
Color HeroNameColor(int heroIndex);

// "Locked" (text "uilock") at level 0, "LV. MAX" from level 20, otherwise "LV. " + the level.
std::string SkillLevelText(const Decimal& level);

// The skill's description with "[ActiveTime]" and "[value]" filled for `level`, as whole
// numbers. A locked skill (level 0) describes its first level.
std::string SkillDescription(std::string_view description, const CSkillData& skill, int level);

// Which boss tower gives hero `heroIndex`, counted among the boss towers only (1 = the first);
// 0 when none does.
int BossTowerNumberGiving(int heroIndex);

// `value` x (1 + percent / 100), held at the largest Decimal instead of overflowing.
Decimal WithPercent(const Decimal& value, const Decimal& percent);

}  // namespace gs
