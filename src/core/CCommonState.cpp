/*
 * Builds the starting soldier and hero lists from the data tables and answers small questions
 * about shared progress: floors cleared, current hero, owned artifact, affordable price.
 * SetDefault needs the tables loaded and must run before saved progress is read, because it
 * discards both lists and fills them anew.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <stdexcept>

#include "core/CCommon.h"

namespace gs {
namespace {

constexpr int kStartingSoldierTypes = 5;  // soldier rows 0-4 start bought
const std::string kUnitTemplateFolder = "Prefabs/Player/";

}  // namespace

void CCommon::SetDefault() {
    const auto& unitTable = CDataBase::unit();
    unit.clear();
    unit.reserve(unitTable.size());
    for (size_t i = 0; i < unitTable.size(); ++i) {
        CPlayerUnit& soldier = unit.emplace_back();
        soldier.index = static_cast<int>(i);
        soldier.level = static_cast<int>(i) < kStartingSoldierTypes ? 1 : 0;
        soldier.res = kUnitTemplateFolder + unitTable[i].prefabFilename;
    }

    const auto& heroTable = CDataBase::hero();
    hero.clear();
    hero.reserve(heroTable.size());
    for (size_t i = 0; i < heroTable.size(); ++i) {
        CPlayerUnit& data = hero.emplace_back().unitData;
        data.index = static_cast<int>(i);
        data.unitType = enumUnitType::melee;
        data.level = i == 0 ? 1 : 0;
        data.res = kUnitTemplateFolder + heroTable[i].prefabFilename;
    }
    Calc();
}

int CCommon::GetCleardFloor() {
    // The 64-bit total keeps the sum from overflowing, and the clamp then holds it at the int
    // limits instead of letting it wrap.
    int64_t total = 0;
    for (const auto& row : maxFloor) total = std::accumulate(row.begin(), row.end(), total);
    return static_cast<int>(std::clamp<int64_t>(total, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

bool CCommon::isBossTower() { return curTowerData.has_value() && curTowerData->timeLimit > 0; }

CPlayerHero& CCommon::GetCurHero() {
    // An empty hero list makes every index fail here, so callers get an exception and never a bad
    // reference.
    if (curHeroIdx < 0 || static_cast<size_t>(curHeroIdx) >= hero.size()) {
        throw std::out_of_range("no hero " + std::to_string(curHeroIdx) + " (there are " +
                                std::to_string(hero.size()) + ")");
    }
    return hero[static_cast<size_t>(curHeroIdx)];
}

CArtifact* CCommon::GetArtifactByID(int id) {
    // The result points at the element inside artifactList, not at a copy, so it must not be kept
    // once that element is moved or removed.
    auto it = std::find_if(artifactList.begin(), artifactList.end(),
                           [id](const CArtifact& a) { return a.id == id; });
    return it == artifactList.end() ? nullptr : &*it;
}

// A saturated price is refused even when curGold is saturated too and the comparison alone would
// pass.
bool CCommon::CanAfford(const Decimal& price) { return !price.IsSaturated() && curGold >= price; }

}  // namespace gs
