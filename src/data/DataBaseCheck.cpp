/*
 * Checks the loaded tables for mistakes and returns each one as a line of text. Validate builds a
 * DataCheck over the current tables; its list starts with the notes taken during loading, and Run
 * adds the findings table by table before handing the list over. The checks leave the tables
 * unchanged and carry on after a problem, so one run reports as much as it can.
 * DescribeRecordProblem gives findings about a record their common form.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "data/CDataBase.h"
#include "data/DataTables.h"
#include "engine/util/Settings.h"

namespace gs {
namespace {

using Site = RecordSite;

class DataCheck {
  public:
    explicit DataCheck(const DataTables& tables) : tables_(tables), problems_(tables.loadNotes) {}

    // Callable only on an rvalue, because it moves the problem list out and leaves the object with
    // nothing useful to return a second time.
    std::vector<std::string> Run() && {
        CheckArtifacts();
        CheckTowers();
        CheckHeroes();
        CheckTextIds(kSkillFile, tables_.skill);
        CheckSoldiers();
        return std::move(problems_);
    }

  private:
    static constexpr std::string_view kArtifactFile = "DataBase/artifact.csv";
    static constexpr std::string_view kTowerFile = "DataBase/tower.csv";
    static constexpr std::string_view kHeroFile = "DataBase/hero.csv";
    static constexpr std::string_view kSkillFile = "DataBase/skill.csv";
    static constexpr std::string_view kUnitFile = "DataBase/unit.csv";

    void Problem(const Site& at, const std::string& what) {
        problems_.push_back(DescribeRecordProblem(tables_, at, what));
    }

    void NeedText(const Site& at, const std::string& id) {
        if (tables_.text.contains(id)) return;
        Problem(at, fmt::format("\"{}\" is not in DataBase/text", id));
    }

    // Every field the record declares as a text id.
    template <class Record>
    void NeedTexts(std::string_view file, size_t index, const Record& record) {
        Record::VisitFields(
            record, [&](std::string_view name, const auto& field, TableColumn column) {
                // Other field types are dropped at compile time, as NeedText takes a string and
                // the call would not compile for a number.
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, std::string>) {
                    if (column.textId) NeedText({file, index, column.first, name}, field);
                }
            });
    }

    template <class Record>
    void CheckTextIds(std::string_view file, const std::vector<Record>& records) {
        for (size_t i = 0; i < records.size(); ++i) NeedTexts(file, i, records[i]);
    }

    void NeedPositiveSpeed(const Site& at, float speed) {
        // Written as a test for the good case, so that a NaN, which compares false with
        // everything, is reported too.
        if (speed > 0) return;
        Problem(at, fmt::format("speed {} is not above 0, so the unit never moves", speed));
    }

    void NeedNotNegative(const Site& at, const Decimal& price) {
        if (price >= Decimal::Zero) return;
        Problem(at, fmt::format("price {} is negative", price.ToString()));
    }

    void CheckArtifacts() {
        const auto& artifacts = tables_.artifact;
        for (size_t i = 0; i < artifacts.size(); ++i) {
            const CArtifactData& a = artifacts[i];
            // The record at position 0 must have id 1, the next id 2, and so on. A negative id
            // turns into a huge unsigned number and is reported as well.
            if (static_cast<size_t>(a.id) != i + 1) {
                Problem({kArtifactFile, i, 0, "id"},
                        fmt::format("id {} should be {} (ids run 1, 2, 3, ... in file order)", a.id,
                                    i + 1));
            }
            NeedTexts(kArtifactFile, i, a);
        }
    }

    void CheckTowers() {
        const auto& towers = tables_.tower;
        if (towers.empty()) {
            // There is no record to point at, so this line is put together by hand and not through
            // Problem().
            problems_.push_back(fmt::format(
                "{}, line 2, column 0: the table holds no tower, so there is nothing to play",
                kTowerFile));
        }
        for (size_t i = 0; i < towers.size(); ++i) {
            const CTowerData& t = towers[i];
            NeedTexts(kTowerFile, i, t);
            CheckFloorCount(i, t);
            CheckMonsterFloors(i, t);
            // Hero ids are checked against the table size, with 0 accepted as no hero. With 5
            // heroes, 0 to 5 pass and 6 is reported.
            if (t.rewardHeroID < 0 || static_cast<size_t>(t.rewardHeroID) > tables_.hero.size()) {
                Problem({kTowerFile, i, 20, "rewardHeroID"},
                        fmt::format("{} names no hero (0 or 1 to {})", t.rewardHeroID,
                                    tables_.hero.size()));
            }
            // Unlike the hero id, this one is looked up among the actual ids, so it resolves even
            // where the artifact ids do not follow file order. Zero is accepted without a lookup.
            if (t.rewardArtifactID != 0 && !HasArtifact(t.rewardArtifactID)) {
                Problem({kTowerFile, i, 21, "rewardArtifactID"},
                        fmt::format("{} names no artifact", t.rewardArtifactID));
            }
        }
    }

    void CheckFloorCount(size_t index, const CTowerData& t) {
        // The upper limit comes from the settings and is itself allowed: with a limit of 100, a
        // tower of 100 floors passes and one of 101 is reported.
        const int64_t most = Settings::Int("data.max_tower_floors");
        if (t.maxFloor >= 1 && t.maxFloor <= most) return;
        Problem({kTowerFile, index, 3, "maxFloor"},
                fmt::format("{} floors; a tower has 1 to {} (data.max_tower_floors)", t.maxFloor,
                            most));
    }

    // The monster kinds' floor ranges run forwards and leave no floor between them uncovered.
    void CheckMonsterFloors(size_t index, const CTowerData& t) {
        const auto monsters = tables_.monster.find(t.dataFileName);
        if (monsters == tables_.monster.end()) {
            Problem({kTowerFile, index, 12, "dataFileName"},
                    fmt::format("monster file \"DataBase/{}\" gave no monsters, so the tower "
                                "cannot be played",
                                t.dataFileName));
            // Without a monster list there are no ranges to examine, so the remaining checks are
            // skipped for this tower.
            return;
        }
        const std::string file = "DataBase/" + t.dataFileName + ".csv";
        const auto& kinds = monsters->second;
        for (size_t k = 0; k < kinds.size(); ++k) {
            if (kinds[k].startFloor > kinds[k].endFloor) {
                Problem({file, k, 2, "startFloor"},
                        fmt::format("floors {} to {} run backwards", kinds[k].startFloor,
                                    kinds[k].endFloor));
            }
        }
        // Floors count from 1, which leaves 0 free to mean that no gap was found. Floors above the
        // highest endFloor are not part of this test.
        if (const int gap = FirstFloorWithoutMonsters(kinds); gap != 0) {
            Problem({kTowerFile, index, 12, "dataFileName"},
                    fmt::format("no monster kind in {} appears on floor {}, between floors "
                                "that have some",
                                file, gap));
        }
    }

    // The lowest floor from 1 up to the highest endFloor that no kind covers, or 0 when there is
    // none.
    static int FirstFloorWithoutMonsters(const std::vector<CMonsterData>& kinds) {
        std::vector<std::pair<int, int>> ranges;
        for (const CMonsterData& m : kinds) ranges.emplace_back(m.startFloor, m.endFloor);
        // Sorted by first floor, the ranges can be checked in one pass, since no later range can
        // start below the current one. The file order of the kinds therefore does not matter here.
        std::sort(ranges.begin(), ranges.end());
        int next = 1;  // the lowest floor not yet covered
        for (const auto& [from, to] : ranges) {
            // For the ranges 1-10, 5-8 and 12-20, next becomes 11 after the first and stays 11
            // after the second. The third starts at 12, so floor 11 is returned.
            if (from > next) return next;
            // Taking the larger value keeps a short range inside a longer one from moving next
            // back to floors already covered.
            next = std::max(next, to + 1);
        }
        return 0;
    }

    void CheckHeroes() {
        for (size_t i = 0; i < tables_.hero.size(); ++i) {
            const CHeroData& h = tables_.hero[i];
            NeedTexts(kHeroFile, i, h);
            NeedPositiveSpeed({kHeroFile, i, 10, "moveSpeed"}, h.moveSpeed);
            // The gem price is converted to Decimal so that it can share the check used for
            // soldier prices.
            NeedNotNegative({kHeroFile, i, 11, "gem"}, Decimal(h.gem));
        }
    }

    void CheckSoldiers() {
        for (size_t i = 0; i < tables_.unit.size(); ++i) {
            const CUnitData& u = tables_.unit[i];
            NeedTexts(kUnitFile, i, u);
            NeedPositiveSpeed({kUnitFile, i, 10, "moveSpeed"}, u.moveSpeed);
            NeedNotNegative({kUnitFile, i, 11, "unlockPrice"}, u.unlockPrice);
            NeedNotNegative({kUnitFile, i, 12, "priceStart"}, u.priceStart);
            NeedNotNegative({kUnitFile, i, 13, "priceInc"}, u.priceInc);
        }
    }

    bool HasArtifact(int id) const {
        for (const CArtifactData& a : tables_.artifact) {
            if (a.id == id) return true;
        }
        return false;
    }

    // Held by reference, so the tables must outlive this object and must not be reloaded while Run
    // is working.
    const DataTables& tables_;
    std::vector<std::string> problems_;
};

}  // namespace

std::string DescribeRecordProblem(const DataTables& tables, const RecordSite& at,
                                  std::string_view what) {
    const auto lines = tables.recordLines.find(at.file);
    const bool known = lines != tables.recordLines.end() && at.index < lines->second.size();
    // Records are numbered from 1 in the message while columns keep their 0-based number, so index
    // 0 with column 3 reads as record 1, column 3.
    return fmt::format("{}, record {} (line {}), column {} ({}): {}", at.file, at.index + 1,
                       known ? lines->second[at.index] : 0, at.column, at.field, what);
}

// The checker is a temporary, as Run requires, and the result owns its strings, so it stays valid
// after the checker is gone.
std::vector<std::string> CDataBase::Validate() { return DataCheck(CurrentDataTables()).Run(); }

}  // namespace gs
