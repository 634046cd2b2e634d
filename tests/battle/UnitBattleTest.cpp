// Units in the real battle: spawned soldiers fight the first floor's monsters, the dead leave
// their floor's list and pay gold, soldiers climb and fallen soldiers leave tombs.
#include <gtest/gtest.h>

#include "battle/BattleSceneTest.h"
#include "battle/CFloor.h"
#include "battle/CUnitMonster.h"
#include "battle/CUnitPlayer.h"

namespace gs::test {
namespace {

class UnitBattle : public BattleSceneTest {};

TEST_F(UnitBattle, TheFirstFloorsFallToTheSpawnedSoldiers) {
    CGameMode& mode = EnterBattle(0, enumDifficulty::easy);
    StepSeconds(90);

    EXPECT_GT(mode.KillCount(), 3);
    EXPECT_GT(CCommon::curGold, Decimal::Zero);
    EXPECT_GE(CGameMode::ReachedFloor(), 2);
    EXPECT_GE(Battle().curMaxFloor, CGameMode::ReachedFloor());
    for (int floor = 1; floor <= CGameMode::ReachedFloor(); ++floor) {
        for (GameObject* monster : mode.GetFloorData(floor).GetMonster()) {
            ASSERT_TRUE(monster->ActiveSelf());  // the dead left the list
            EXPECT_FALSE(monster->RequireComponent<CUnitMonster>().IsDead());
        }
    }
}

TEST_F(UnitBattle, FallenSoldiersLeaveTombsAndAreCountedOut) {
    EnterBattle(0, enumDifficulty::easy);
    Step(1);
    // Make the first floor deadly: its monsters hit a hundred times harder.
    for (GameObject* monster : CGameMode::instance->GetFloorData(1).GetMonster()) {
        CUnitMonster& unit = monster->RequireComponent<CUnitMonster>();
        unit.power = Decimal::SaturatingMul(unit.power, Decimal(100));
        unit.curHP = unit.maxHP = Decimal(1000000);
    }
    StepSeconds(20);
    EXPECT_GT(Count("Tomb"), 0u);
    int live = 0;
    for (GameObject* object : GetWorld().FindObjectsWithTag("Player")) {
        const CUnitPlayer* unit = object->GetComponent<CUnitPlayer>();
        if (unit != nullptr && unit->unitIdx >= 0 && !unit->IsDead()) ++live;
    }
    int counted = 0;
    for (int count : Battle().unitCnt) counted += count;
    EXPECT_EQ(counted, live);
}

}  // namespace
}  // namespace gs::test
