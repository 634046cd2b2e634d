#pragma once
// The column layout of each data table: record width and how one record becomes a data record.
#include <string>

#include "data/DataRecords.h"
#include "data/RecordCells.h"

namespace gs {

inline constexpr int kArtifactWidth = 10;
inline constexpr int kTowerWidth = 24;
inline constexpr int kHeroWidth = 18;
inline constexpr int kMonsterWidth = 4;
inline constexpr int kTextWidth = 11;
inline constexpr int kSkillWidth = 19;
inline constexpr int kUnitWidth = 14;

CArtifactData ReadArtifact(const RecordCells& r);
CTowerData ReadTower(const RecordCells& r);
CHeroData ReadHero(const RecordCells& r);
CMonsterData ReadMonster(const RecordCells& r);
CSkillData ReadSkill(const RecordCells& r);
CUnitData ReadUnit(const RecordCells& r);
// The text id (column 0) of a text record.
const std::string& ReadTextId(const RecordCells& r);
CTextData ReadText(const RecordCells& r);

}  // namespace gs
