#pragma once
// The loaded tables as one value, so a load replaces them all at once or not at all.
#include <string>
#include <vector>

#include "data/CCSV.h"
#include "data/CDataBase.h"

namespace gs {

struct DataTables {
    std::vector<CArtifactData> artifact;
    std::vector<CTowerData> tower;
    StringKeyMap<std::vector<CMonsterData>> monster;
    std::vector<CHeroData> hero;
    StringKeyMap<CTextData> text;
    std::vector<CSkillData> skill;
    std::vector<CUnitData> unit;
    // Problems seen while reading the files (missing files, cells that do not line up).
    std::vector<std::string> loadNotes;
};

// Reads every table through `csv`; throws DataError as CDataBase::Init describes.
DataTables LoadDataTables(CCSV& csv);

// The tables CDataBase serves.
const DataTables& CurrentDataTables();

}  // namespace gs
