// Reborn: tower progress, levels and gold traded for medals, each given at random to a hero or a
// soldier type.
#include <algorithm>
#include <limits>

#include "core/CCommon.h"
#include "core/DecimalMath.h"
#include "engine/util/Random.h"

namespace gs {
namespace {

constexpr int kOrdinaryTowers = 6;  // towers 0-5
constexpr int kInfinityTower = 6;
constexpr int kHeroLevelsPerMedal = 1000;
constexpr int kSoldierLevelsPerMedal = 2000;
constexpr int kSealedFloorsPerMedal = 200;
constexpr int kMedalTypeHero = 0;
constexpr int kMedalTypeSoldier = 1;

int ClampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

// floor(sum of levels / per medal).
template <class Units, class LevelOf>
int MedalsForLevels(const Units& units, LevelOf levelOf, int levelsPerMedal) {
    Decimal sum = 0;
    for (const auto& entry : units) sum = Decimal::SaturatingAdd(sum, levelOf(entry));
    return ClampToInt(ClampToInt64(Decimal::Floor(sum / Decimal(levelsPerMedal))));
}

// One medal per difficulty cleared: an open tower (unlock level 1) gives 0, hard cleared (4) 3.
int MedalsForClears() {
    int medals = 0;
    for (int t = 0; t < kOrdinaryTowers; ++t) {
        const int unlock = CCommon::unlockLevel[static_cast<size_t>(t)];
        if (unlock != 0) medals += unlock - 1;
    }
    return medals;
}

// Sealed floors of the ordinary towers at every difficulty, plus the infinity tower's at the
// difficulty selected now.
int MedalsForSeals() {
    int64_t sealed = 0;
    for (const auto& row : CCommon::sealedFloor) {
        for (int t = 0; t < kOrdinaryTowers; ++t) sealed += row[static_cast<size_t>(t)];
    }
    const auto selected = static_cast<size_t>(CCommon::difficulty);
    sealed += CCommon::sealedFloor[selected][kInfinityTower];
    return ClampToInt(sealed / kSealedFloorsPerMedal);
}

// A medal to a hero or a soldier type (even odds), then to a uniform entry of that list; a list
// without entries leaves the medal to the other one.
CCommon::RebornResult GiveMedal() {
    Random& random = Random::Game();
    int type = random.Range(0, 2);
    if (type == kMedalTypeHero && CCommon::hero.empty()) type = kMedalTypeSoldier;
    if (type == kMedalTypeSoldier && CCommon::unit.empty()) type = kMedalTypeHero;
    if (type == kMedalTypeHero) {
        const int idx = random.Range(0, static_cast<int>(CCommon::hero.size()));
        CCommon::hero[static_cast<size_t>(idx)].unitData.metal += 1;
        return {type, idx};
    }
    const int idx = random.Range(0, static_cast<int>(CCommon::unit.size()));
    CCommon::unit[static_cast<size_t>(idx)].metal += 1;
    return {type, idx};
}

void ResetTowers() {
    for (auto& row : CCommon::maxFloor) row.fill(0);
    for (auto& row : CCommon::sealedFloor) row.fill(0);
    CCommon::unlockLevel = NewGameUnlockLevels();
}

// Bought levels drop to 1; a level of 0 (never bought) stays.
void ResetLevel(Decimal& level) {
    if (level > Decimal::One) level = Decimal::One;
}

void ResetLevels() {
    for (CPlayerUnit& soldier : CCommon::unit) ResetLevel(soldier.level);
    for (CPlayerHero& h : CCommon::hero) {
        ResetLevel(h.unitData.level);
        h.curExp = 0;
    }
}

}  // namespace

CCommon::RebornMetalInfo CCommon::Reborn_GetMedal() {
    RebornMetalInfo info;
    info.hero = MedalsForLevels(
        hero, [](const CPlayerHero& h) { return h.unitData.level; }, kHeroLevelsPerMedal);
    info.unit = MedalsForLevels(
        unit, [](const CPlayerUnit& u) { return u.level; }, kSoldierLevelsPerMedal);
    info.tower = MedalsForClears();
    info.seal = MedalsForSeals();
    info.total = ClampToInt(static_cast<int64_t>(info.hero) + info.unit + info.tower + info.seal);
    return info;
}

std::vector<CCommon::RebornResult> CCommon::Reborn() {
    const RebornMetalInfo medals = Reborn_GetMedal();
    std::vector<RebornResult> given;
    if (medals.total <= 0) return given;
    given.reserve(static_cast<size_t>(medals.total));
    for (int i = 0; i < medals.total; ++i) given.push_back(GiveMedal());
    ResetTowers();
    ResetLevels();
    curGold = 0;
    Calc();
    Save();
    return given;
}

}  // namespace gs
