#include <fmt/format.h>

#include <string>
#include <type_traits>

#include "data/CDataBase.h"
#include "data/DataTables.h"

namespace gs {
namespace {

class DataCheck {
  public:
    explicit DataCheck(const DataTables& tables) : tables_(tables), problems_(tables.loadNotes) {}

    std::vector<std::string> Run() && {
        CheckArtifacts();
        CheckTowers();
        CheckTextIds("DataBase/hero", tables_.hero);
        CheckTextIds("DataBase/skill", tables_.skill);
        CheckTextIds("DataBase/unit", tables_.unit);
        return std::move(problems_);
    }

  private:
    void Problem(std::string_view file, size_t index, const std::string& what) {
        problems_.push_back(fmt::format("{}, record {}: {}", file, index + 1, what));
    }

    void NeedText(std::string_view file, size_t index, std::string_view field,
                  const std::string& id) {
        if (tables_.text.contains(id)) return;
        Problem(file, index, fmt::format("{} \"{}\" is not in DataBase/text", field, id));
    }

    // Every field the record declares as a text id.
    template <class Record>
    void NeedTexts(std::string_view file, size_t index, const Record& record) {
        Record::VisitFields(
            record, [&](std::string_view name, const auto& field, TableColumn column) {
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, std::string>) {
                    if (column.textId) NeedText(file, index, name, field);
                }
            });
    }

    template <class Record>
    void CheckTextIds(std::string_view file, const std::vector<Record>& records) {
        for (size_t i = 0; i < records.size(); ++i) NeedTexts(file, i, records[i]);
    }

    void CheckArtifacts() {
        const auto& artifacts = tables_.artifact;
        for (size_t i = 0; i < artifacts.size(); ++i) {
            const CArtifactData& a = artifacts[i];
            if (static_cast<size_t>(a.id) != i + 1) {
                Problem("DataBase/artifact", i,
                        fmt::format("id {} should be {} (ids run 1, 2, 3, ... in file order)", a.id,
                                    i + 1));
            }
            NeedTexts("DataBase/artifact", i, a);
        }
    }

    void CheckTowers() {
        const auto& towers = tables_.tower;
        for (size_t i = 0; i < towers.size(); ++i) {
            const CTowerData& t = towers[i];
            NeedTexts("DataBase/tower", i, t);
            if (!tables_.monster.contains(t.dataFileName)) {
                Problem("DataBase/tower", i,
                        fmt::format("monster file \"DataBase/{}\" gave no monsters, so the tower "
                                    "cannot be played",
                                    t.dataFileName));
            }
            if (t.rewardHeroID < 0 || static_cast<size_t>(t.rewardHeroID) > tables_.hero.size()) {
                Problem("DataBase/tower", i,
                        fmt::format("rewardHeroID {} names no hero (0 or 1 to {})", t.rewardHeroID,
                                    tables_.hero.size()));
            }
            if (t.rewardArtifactID != 0 && !HasArtifact(t.rewardArtifactID)) {
                Problem("DataBase/tower", i,
                        fmt::format("rewardArtifactID {} names no artifact", t.rewardArtifactID));
            }
        }
    }

    bool HasArtifact(int id) const {
        for (const CArtifactData& a : tables_.artifact) {
            if (a.id == id) return true;
        }
        return false;
    }

    const DataTables& tables_;
    std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> CDataBase::Validate() { return DataCheck(CurrentDataTables()).Run(); }

}  // namespace gs
