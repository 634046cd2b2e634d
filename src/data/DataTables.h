#pragma once
// The loaded tables as one value, so a load replaces them all at once or not at all.
#include <cstddef>
#include <string>
#include <string_view>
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
    // The line where each data record starts, by table file ("DataBase/tower.csv"), in file order.
    StringKeyMap<std::vector<int>> recordLines;
    // Problems seen while reading the files (missing files, cells that do not line up).
    std::vector<std::string> loadNotes;
};

// Where a problem of a loaded record sits: the table file, the record's index in it and a column.
struct RecordSite {
    std::string_view file;  // "DataBase/tower.csv"
    size_t index = 0;
    int column = 0;
    std::string_view field;
};

// "DataBase/tower.csv, record 2 (line 3), column 3 (maxFloor): <what>", the form of a DataError.
std::string DescribeRecordProblem(const DataTables& tables, const RecordSite& at,
                                  std::string_view what);

// Reads every table through `csv`; throws DataError as CDataBase::Init describes.
DataTables LoadDataTables(CCSV& csv);

// The tables CDataBase serves.
const DataTables& CurrentDataTables();

}  // namespace gs
