// Bosses in the real battle: the floor's boss of each tower, the monsters they summon (a rock
// golem for every hit on the golem, gargoyles and skeletons on a timer in the fight) at the
// floor's level and on no floor's list, and the traps the battle lays at their floor's level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/BattleSceneTest.h"
#include "battle/CObjectPool.h"
#include "battle/CTrap.h"
#include "battle/CUnitBoss.h"
#include "battle/CUnitPlayer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

namespace gs::test {
namespace {

// A locked floor: no monsters but the boss the test puts there.
constexpr int kBossFloor = 3;

class BossBattle : public BattleSceneTest {
  protected:
    // A battle without soldiers, its first floor open.
    CGameMode& EnterQuietBattle(int tower) {
        CGameMode& mode = EnterBattle(tower, enumDifficulty::easy);
        for (CPlayerUnit& type : CCommon::unit) type.level = 0;
        Step();
        return mode;
    }
    // The tower's boss placed on a locked floor as the top floor places it, its entrance over.
    CUnitBoss& PlaceBoss(CGameMode& mode) {
        CFloor& floor = mode.GetFloorData(kBossFloor);
        floor.CreateBoss();
        Step(60);
        return floor.GetMonster().back()->RequireComponent<CUnitBoss>();
    }
    // A sturdy soldier standing still at x on the boss's floor, out of every contact (only the
    // bosses' strikes reach it).
    CUnitPlayer& StandingSoldier(float x) {
        GameObject& object = CObjectPool::Instance().GetObject(
            Resources::Load("Prefabs/Player/soldier_swordsman"), CGameMode::kOffstage);
        auto& soldier = object.RequireComponent<CUnitPlayer>();
        soldier.SetLevel(1, 0, 0, Decimal(1000000000), 0, 0, 1, -1);
        soldier.SetFloor(kBossFloor);
        soldier.position.x = x;
        object.RequireComponent<BoxCollider2D>().SetEnabled(false);
        return soldier;
    }
    // Active monsters of the template on the boss's floor that no floor lists.
    size_t Summoned(CGameMode& mode, const std::string& kind) {
        const std::string name = kind + "(Clone)";
        size_t count = 0;
        const std::vector<GameObject*>& listed = mode.GetFloorData(kBossFloor).GetMonster();
        for (GameObject* object : GetWorld().FindObjectsWithTag(NameId("Monster"))) {
            const auto* monster = object->GetComponent<CUnitMonster>();
            if (object->Name() != name || monster->curFloor != kBossFloor) continue;
            EXPECT_EQ(std::find(listed.begin(), listed.end(), object), listed.end());
            EXPECT_EQ(monster->level, mode.GetMonsterLevelByFloor(kBossFloor));
            EXPECT_EQ(monster->power, mode.GetMonsterLevelByFloor(kBossFloor) * 10);
            ++count;
        }
        return count;
    }
};

TEST_F(BossBattle, EveryHitOnTheGolemBreaksOffARockGolem) {
    CGameMode& mode = EnterQuietBattle(1);
    CUnitBoss& golem = PlaceBoss(mode);
    ASSERT_EQ(golem.Number(), 2);
    CDamageData hit;
    hit.level = 1;
    hit.damage = 1;
    hit.push = false;
    golem.SetDamage(hit);
    golem.SetDamageByBullet(hit);
    golem.Owner().SendMessage(kSetDamage, hit);
    EXPECT_EQ(Summoned(mode, "D_golem_rock"), 3u);
}

// Gargoyles for the dragon, skeletons for the lich: one every 2 s of the fight.
TEST_F(BossBattle, TheDragonAndTheLichCallMonstersEveryTwoSecondsOfTheFight) {
    struct Case {
        int tower;
        int boss;
        const char* summon;
    };
    for (const Case& c : {Case{4, 5, "N_gargoyle_red"}, Case{5, 6, "D_skeleton_warrior"}}) {
        SCOPED_TRACE(c.summon);
        CGameMode& mode = EnterQuietBattle(c.tower);
        CUnitBoss& boss = PlaceBoss(mode);
        ASSERT_EQ(boss.Number(), c.boss);
        EXPECT_EQ(Summoned(mode, c.summon), 0u);
        StandingSoldier(0.8f);  // a strike knocks it back by about 1: still within 2
        int frames = 0;
        while (boss.mode != CUnitMonster::enumMode::attack && frames++ < 40)
            Step();  // the index runs once a second
        Step(2 * 61 + 1);
        EXPECT_EQ(Summoned(mode, c.summon), 2u);
        CModeControl::instance->Set("MinimapMode");
    }
}

TEST_F(BossBattle, TheBattlesTrapsWorkAtTheirFloorsLevel) {
    CGameMode& mode = EnterQuietBattle(2);
    for (int floor : {5, 10}) {
        int traps = 0;
        for (GameObject* child : mode.GetFloorData(floor).floorObj->Children()) {
            const CTrap* trap = child->GetComponent<CTrap>();
            if (trap == nullptr) continue;
            ++traps;
            EXPECT_EQ(trap->level, mode.GetMonsterLevelByFloor(floor));
            EXPECT_EQ(trap->power, mode.GetMonsterLevelByFloor(floor) * 10);
            EXPECT_FLOAT_EQ(trap->speedRate, 0.4f);  // the frozen floor of the ice tower
        }
        EXPECT_EQ(traps, floor / 5);
    }
}

}  // namespace
}  // namespace gs::test
