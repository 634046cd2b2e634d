// The battle mode's spawns: monsters for the floors and bosses, soldiers on the spawner's beat, and
// the per-floor index of player units that monsters notice enemies through.
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/BattleContext.h"
#include "battle/CContainerUtil.h"
#include "battle/CGameMode.h"
#include "battle/CObjectPool.h"
#include "battle/CUnitHero.h"
#include "battle/CUnitPlayer.h"
#include "core/CCommon.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"

namespace gs {
namespace {

const NameId kPlayerTag{"Player"};

// Tower 0 on easy softens its first five floors.
constexpr int kSoftTower = 0;
constexpr int kSoftFloors = 5;

const Decimal kMonsterPower = 10;
const Decimal kMonsterHP = 30;
constexpr float kMonsterSpeed = 0.7f;
constexpr float kMonsterCriticalRate = 0.05f;
const Decimal kMonsterCriticalDamage = Decimal::FromParts(15, 0, 0, false, 1);  // 1.5
const Decimal kHundred = 100;

// The parts spell tenths, so floor 1 gives 0.5, floor 2 gives 0.6 and so on up to 0.9 on floor 5.
// Outside the soft tower, difficulty or floor range the factor is one. The range test also guards
// the array index.
Decimal SoftFloorMultiplier(int floor) {
    static const std::array<Decimal, kSoftFloors> kMultipliers = {
        Decimal::FromParts(5, 0, 0, false, 1), Decimal::FromParts(6, 0, 0, false, 1),
        Decimal::FromParts(7, 0, 0, false, 1), Decimal::FromParts(8, 0, 0, false, 1),
        Decimal::FromParts(9, 0, 0, false, 1)};
    const bool soft = CCommon::curTowerIdx == kSoftTower &&
                      CCommon::difficulty == enumDifficulty::easy && floor >= 1 &&
                      floor <= kSoftFloors;
    return soft ? kMultipliers[static_cast<size_t>(floor - 1)] : Decimal::One;
}

// Skill values are held as percentages: 25 becomes a share of 0.25.
float ActiveSkillPercent(std::string_view code) {
    return (CCommon::GetActiveSkillCodeValue(code) / kHundred).ToFloat();
}

}  // namespace

GameObject& CGameMode::CreateMonster(int idx, Vec3 pos, int floor) {
    if (monsterData.empty())
        throw std::logic_error("CreateMonster: the tower has no monster kinds");
    Random& random = context_->GameRandom();
    // The empty check above has to come first, as there would be nothing to draw from. Any other
    // index outside the list makes at() throw.
    if (idx == -1) idx = random.Range(0, static_cast<int>(monsterData.size()));
    const PrefabRef* res = &monsterData.at(static_cast<size_t>(idx)).res;
    // This roll also applies when the caller named a kind, and a chest trap gets the same level
    // and softening as the monster it replaces.
    if (random.Value() <= kChestTrapChance) res = &chestTrapRes;
    return SpawnMonster(*res, pos, floor, SoftFloorMultiplier(floor));
}

GameObject& CGameMode::CreateMonster(const PrefabRef& res, Vec3 pos, int floor) {
    return SpawnMonster(res, pos, floor, Decimal::One);
}

// The floor is set before the level: the monster's elite roll reads it.
GameObject& CGameMode::SpawnMonster(const PrefabRef& res, Vec3 pos, int floor,
                                    const Decimal& multiplier) {
    GameObject& object = CObjectPool::Instance().GetObject(res, pos);
    CUnitBase* unit = object.GetComponent<CUnitBase>();
    // An object without a unit is still handed back, with no floor, level or stats set.
    if (unit == nullptr) {
        Log::Write(res->Path() + " has no unit");
        return object;
    }
    const Decimal L = GetMonsterLevelByFloor(floor);
    const Decimal scaled = Decimal::SaturatingMul(L, multiplier);
    unit->SetFloor(floor);
    // The unit is told the full level L, while power, armour and life grow from the softened one.
    // With L = 4 and a multiplier of 0.5, scaled is 2, which gives power 20, armour 2 and life 60.
    unit->SetLevel(L, Decimal::SaturatingMul(kMonsterPower, scaled), scaled,
                   Decimal::SaturatingMul(kMonsterHP, scaled), kMonsterSpeed, kMonsterCriticalRate,
                   kMonsterCriticalDamage);
    return object;
}

void CGameMode::CreateUnit() {
    const auto tick = static_cast<float>(kSpawnPeriod);
    for (CPlayerUnit& type : CCommon::unit) {
        type.spawnTime -= tick;
        // Held at zero, so waiting time is not saved up and the next full wait starts from
        // nothing.
        if (type.spawnTime <= 0) type.spawnTime = 0;
    }
    std::vector<CPlayerUnit>& types = CCommon::unit;
    // The first ready type in list order wins. Other ready types stay at zero and get their turn
    // on a later tick. Types of level zero are passed over.
    const auto found = std::find_if(types.begin(), types.end(), [](const CPlayerUnit& type) {
        return !type.level.IsZero() && type.spawnTime <= 0;
    });
    if (found == types.end()) return;
    const auto ready = static_cast<size_t>(found - types.begin());

    // The wait is charged before the caps are tested, so a type at its cap still uses up its turn.
    // With spawnTimeMax 8 and a share of 0.25 the wait becomes 6.
    found->spawnTime += found->spawnTimeMax;
    const float faster = ActiveSkillPercent("unit_gen");
    if (faster > 0) found->spawnTime *= 1 - faster;

    const int floor = SoldierSpawnFloor();
    const std::array<int, kUnitCountSlots>& live = context_->unitCnt;
    // The test includes the cap itself: with 9 living a tenth is spawned, with 10 none.
    if (live.at(ready) <= kSpawnCap) SpawnSoldier(ready, floor);
    const float doubling = (CCommon::GetPassiveSkillCodeValue("unit_double") / kHundred).ToFloat();
    // Tested apart from the first spawn, so with 10 to 19 living a lucky roll still brings one
    // soldier. The roll stands first and is therefore drawn from the game's random stream whatever
    // the count.
    if (context_->GameRandom().Value() <= doubling && live.at(ready) <= kDoublingCap) {
        // The second one waits a moment so the two do not overlap.
        if (CUnitPlayer* twin = SpawnSoldier(ready, floor)) twin->SetMoveDelay(kDoubleMoveDelay);
    }
}

// The first unsealed floor, or now and then the hero's floor under the summoning skill.
int CGameMode::SoldierSpawnFloor() {
    const int floor = SealedFloor() + 1;
    const float summon = ActiveSkillPercent("unit_summon");
    // Both early returns come before the roll, so no random number is used up without the skill or
    // without a hero.
    if (summon <= 0) return floor;
    const CUnitBase* hero = context_->Hero();
    if (hero == nullptr) return floor;
    return context_->GameRandom().Value() <= summon ? hero->curFloor : floor;
}

// The index selects the stats here and is also passed on to the soldier. The object is taken out
// at the offstage point, and SetFloor then assigns it to its floor. A null result tells CreateUnit
// that there is no twin to delay.
CUnitPlayer* CGameMode::SpawnSoldier(size_t type, int floor) {
    const CPlayerUnit& stats = CCommon::unit[type];
    GameObject& object = CObjectPool::Instance().GetObject(Resources::Load(stats.res), kOffstage);
    CUnitPlayer* soldier = object.GetComponent<CUnitPlayer>();
    if (soldier == nullptr) {
        Log::Write(stats.res + " has no soldier");
        return nullptr;
    }
    soldier->SetLevel(stats.level, stats.power, stats.armor, stats.maxHP, stats.moveSpeed,
                      stats.criticalRate, stats.criticalDamage, static_cast<int>(type));
    soldier->SetFloor(floor);
    return soldier;
}

// Works from a fresh search by tag instead of following spawns and deaths, so the index is only as
// current as the last call.
void CGameMode::CheckFloorHasPlayer() {
    context_->IndexPlayers(CContainerUtil::GetUnitBaseWithTag(kPlayerTag));
}

}  // namespace gs
