/*
 * Checks that the data tables, the templates they name and the stored progress fit together.
 * FindContentProblems loads and validates the tables, collects the template names along with the
 * table cell each came from, and then tries to load them. FindSaveProblems compares the row counts
 * a save relies on with the tables as they stand, without loading them itself. Both gather their
 * findings as text instead of stopping at the first.
 */
#include "console/ContentCheck.h"

#include <fmt/format.h>

#include <string_view>

#include "core/SavedListSizes.h"
#include "data/CDataBase.h"
#include "data/DataTables.h"
#include "engine/resources/ContentError.h"
#include "engine/resources/Resources.h"

namespace gs {
namespace {

// A template a table record names: where the name sits, and the template's resource path.
struct TemplateUse {
    RecordSite at;
    std::string path;
    bool folder = false;  // a folder of templates, of which there must be at least one
};

constexpr std::string_view kTowerFile = "DataBase/tower.csv";

void AddTowerTemplates(std::vector<TemplateUse>& uses) {
    const auto& towers = CDataBase::tower();
    for (size_t i = 0; i < towers.size(); ++i) {
        const CTowerData& t = towers[i];
        // The zero-based record index and the column travel with the path, so a failed load can be
        // reported against the cell that named it. The final true marks a folder, for which
        // LoadProblem wants at least one template.
        uses.push_back({{kTowerFile, i, 7, "floorPrefabFolderName"},
                        "Prefabs/BG/" + t.floorPrefabFolderName,
                        true});
        uses.push_back(
            {{kTowerFile, i, 8, "bossFloorPrefabName"}, "Prefabs/BG/" + t.bossFloorPrefabName});
        uses.push_back(
            {{kTowerFile, i, 9, "groundPrefabName"}, "Prefabs/BG/" + t.groundPrefabName});
        uses.push_back({{kTowerFile, i, 13, "bossPrefabName"}, "Prefabs/Boss/" + t.bossPrefabName});
        uses.push_back(
            {{kTowerFile, i, 14, "trapPrefabName"}, "Prefabs/BG/Trap/" + t.trapPrefabName});
        // The tower's dataFileName serves twice: as the CSV name shown in a report and as the key
        // into the monster map.
        const std::string monsterFile = "DataBase/" + t.dataFileName + ".csv";
        const auto monsters = CDataBase::monster().find(t.dataFileName);
        // A tower without a monster entry adds no monster templates here; the templates it names
        // itself are already in the list.
        if (monsters == CDataBase::monster().end()) continue;
        for (size_t k = 0; k < monsters->second.size(); ++k) {
            uses.push_back({{monsterFile, k, 1, "prefabName"},
                            "Prefabs/Monster/" + monsters->second[k].prefabName});
        }
    }
}

// Soldiers and heroes name their unit template in the same column.
template <class Record>
void AddUnitTemplates(std::string_view file, const std::vector<Record>& records,
                      std::vector<TemplateUse>& uses) {
    for (size_t i = 0; i < records.size(); ++i) {
        uses.push_back(
            {{file, i, 6, "prefabFilename"}, "Prefabs/Player/" + records[i].prefabFilename});
    }
}

// Loading a template checks its components and fields (a unit type among them).
std::string LoadProblem(const TemplateUse& use) {
    // Only ContentError is turned into a problem text; any other exception leaves the check and
    // reaches the caller.
    try {
        if (!use.folder) {
            Resources::Load(use.path);
        } else if (Resources::LoadAll(use.path).empty()) {
            return fmt::format("the folder \"{}\" holds no template", use.path);
        }
    } catch (const ContentError& e) {
        return fmt::format("template \"{}\" cannot be loaded: {}", use.path, e.what());
    }
    return {};
}

}  // namespace

std::vector<std::string> FindContentProblems() {
    CDataBase::Init();
    // Validation problems do not stop the template checks, so one run reports both kinds.
    std::vector<std::string> problems = CDataBase::Validate();
    std::vector<TemplateUse> uses;
    AddTowerTemplates(uses);
    AddUnitTemplates("DataBase/hero.csv", CDataBase::hero(), uses);
    AddUnitTemplates("DataBase/unit.csv", CDataBase::unit(), uses);
    // A broken template named by several records is reported once for each, since every use points
    // at its own cell.
    for (const TemplateUse& use : uses) {
        if (std::string problem = LoadProblem(use); !problem.empty()) {
            problems.push_back(DescribeRecordProblem(CurrentDataTables(), use.at, problem));
        }
    }
    return problems;
}

std::vector<std::string> FindSaveProblems() {
    const auto saved = ReadSavedListSizes();
    // With no stored sizes there is nothing to compare, which counts as no problem.
    if (!saved) return {};
    std::vector<std::string> problems;
    const auto need = [&](std::string_view file, size_t rows, int savedRows,
                          std::string_view what) {
        // Only a shortfall is a problem; a table may have more rows than the save counts.
        if (savedRows <= static_cast<int>(rows)) return;
        // The first row the save counts on that is missing: just after the table's last record.
        const auto& lines = CurrentDataTables().recordLines;
        const auto found = lines.find(file);
        const int line =
            found == lines.end() || found->second.empty() ? 2 : found->second.back() + 1;
        problems.push_back(fmt::format(
            "{}, record {} (line {}), column 0: the saved progress counts {} {}, the table has {}; "
            "a row was removed that the progress still needs",
            file, rows + 1, line, savedRows, what, rows));
    };
    need("DataBase/unit.csv", CDataBase::unit().size(), saved->soldiers, "soldier types");
    need("DataBase/hero.csv", CDataBase::hero().size(), saved->heroes, "heroes");
    return problems;
}

}  // namespace gs
