// Floors on the real content: the respawn rhythm, the boss of the top floor and its clear, the
// infinity tower's mid-boss, deleting and sealing, and the level and gold formulas.
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleSceneTest.h"
#include "battle/CUnitMonster.h"
#include "data/CDataBase.h"
#include "engine/scene/GameObject.h"

namespace gs::test {
namespace {

// Runs whole battles in which the tests do the killing themselves, then reads the floors' monster
// lists, timers and the clear flag.
class FloorTest : public BattleSceneTest {
  protected:
    // A battle without soldiers, so nothing but the test kills monsters.
    CGameMode& EnterEmptyBattle(int tower, enumDifficulty difficulty) {
        CGameMode& mode = EnterBattle(tower, difficulty);
        // The levels are zeroed after the battle is entered but before its first step, so callers
        // must set up progress and step only after this returns.
        for (CPlayerUnit& type : CCommon::unit) type.level = 0;
        return mode;
    }
    static void Kill(GameObject& monster) {
        CDamageData hit;
        hit.level = 1;
        // The largest damage kills through any armour, since a minimum share still passes. A
        // critical factor of 1 keeps a critical hit from multiplying that number beyond its range.
        hit.damage = Decimal::Max;
        hit.push = false;
        hit.criticalDamage = 1;
        monster.RequireComponent<CUnitMonster>().SetDamage(hit);
    }
};

TEST_F(FloorTest, ABelowFullFloorGainsOneMonsterAtOnceThenOneEveryFiveSeconds) {
    CGameMode& mode = EnterEmptyBattle(0, enumDifficulty::easy);
    Step();
    CFloor& floor = mode.GetFloorData(1);
    // Seven monsters make an ordinary floor full.
    ASSERT_EQ(floor.GetMonster().size(), 7u);
    EXPECT_EQ(floor.curCreateTime, 0);

    Kill(*floor.GetMonster().front());
    // The list shrinks within the killing hit, without a step, while the replacement waits for the
    // next one.
    EXPECT_EQ(floor.GetMonster().size(), 6u);
    EXPECT_EQ(floor.KillCount(), 1);
    Step();
    EXPECT_EQ(floor.GetMonster().size(), 7u);
    // Filling the gap starts the wait of 5 s. The first death found the timer at 0, which is why
    // its replacement came at once.
    EXPECT_NEAR(floor.curCreateTime, 5, 0.05);

    Kill(*floor.GetMonster().back());
    // The second death has to wait out the running timer: nothing comes after 4.8 s, and the
    // seventh monster is there after 5.1 s.
    StepSeconds(4.8);
    EXPECT_EQ(floor.GetMonster().size(), 6u);
    StepSeconds(0.3);
    EXPECT_EQ(floor.GetMonster().size(), 7u);
    EXPECT_EQ(floor.KillCount(), 2);
}

TEST_F(FloorTest, DeletingAMonsterThatIsNotOnTheFloorChangesNothing) {
    CGameMode& mode = EnterEmptyBattle(0, enumDifficulty::easy);
    Step();
    CFloor& floor = mode.GetFloorData(1);
    // A copy is needed, since a reference to the floor's own list would change with it and compare
    // equal whatever happened.
    const std::vector<GameObject*> before = floor.GetMonster();
    GameObject& stranger = GetWorld().CreateObject("stranger");
    // The stranger lives in the same world but not in this floor's list. A removal that finds
    // nothing must not count as a kill either.
    floor.DeleteMonster(stranger);
    EXPECT_EQ(floor.GetMonster(), before);
    EXPECT_EQ(floor.KillCount(), 0);
}

TEST_F(FloorTest, TheTopFloorHoldsSevenMonstersAndTheBossWhoseDeathClearsTheTower) {
    CGameMode& mode = EnterEmptyBattle(0, enumDifficulty::easy);
    // The reached floor is raised before the step, which then fills the floors up to it.
    CGameMode::ReachedFloor() = 50;
    Step();
    CFloor& top = mode.GetFloorData(50);
    ASSERT_EQ(top.GetMonster().size(), 8u);
    // The boss is added after the seven ordinary monsters, so it is the last entry.
    GameObject& bossObject = *top.GetMonster().back();
    EXPECT_EQ(bossObject.Name(), "boss_1(Clone)");
    const auto& boss = bossObject.RequireComponent<CUnitMonster>();
    EXPECT_TRUE(boss.isBoss);
    EXPECT_EQ(boss.powerMulti, 100);
    EXPECT_EQ(boss.curFloor, 50);
    EXPECT_EQ(boss.level, 50);
    // All three stats scale with the level of 50: power 50 x 50 = 2500, armour 10 x 50 = 500 and
    // life 600 x 50 = 30000.
    EXPECT_EQ(boss.power, 2500);
    EXPECT_EQ(boss.armor, 500);
    EXPECT_EQ(boss.maxHP, 30000);
    EXPECT_EQ(boss.criticalDamage, 2);
    EXPECT_FLOAT_EQ(bossObject.Position().x, 1.4f);
    EXPECT_FLOAT_EQ(bossObject.Position().y, 49 * 1.9f - 4.75f);

    // One death leaves seven entries: no respawn.
    Kill(*top.GetMonster().front());
    // Six seconds are longer than the respawn wait, so a floor that still counted as below full
    // would have gained a monster by now.
    StepSeconds(6);
    EXPECT_EQ(top.GetMonster().size(), 7u);

    Kill(bossObject);
    // The clear flag is set by the killing hit itself; the time scale drops to 0 in the step after
    // it.
    EXPECT_TRUE(CCommon::isClear);
    Step();
    EXPECT_FLOAT_EQ(GetWorld().Time().TimeScale(), 0);
}

TEST_F(FloorTest, BossesOnNormalAreTheDifficultysMultiple) {
    CGameMode& mode = EnterEmptyBattle(7, enumDifficulty::normal);
    CGameMode::ReachedFloor() = 20;
    Step();
    const auto& boss = *mode.GetFloorData(20).GetMonster().back()->GetComponent<CUnitMonster>();
    const Decimal L = mode.GetMonsterLevelByFloor(20);
    // Normal triples the level and the life alike, so with L the floor's plain level the life is L
    // x 600 x 3.
    EXPECT_EQ(boss.level, L * 3);
    EXPECT_EQ(boss.maxHP, L * 600 * 3);
}

TEST_F(FloorTest, TheInfinityTowersMidBossComesWithEveryFloorOpenedAtTheHighestFloor200) {
    CGameMode& mode = EnterEmptyBattle(6, enumDifficulty::normal);
    // The mid-boss depends on the highest floor at the moment a floor is opened, not on the number
    // of that floor: floor 150 gets one because the highest is 200.
    Battle().curMaxFloor = 200;
    CGameMode::ReachedFloor() = 150;
    Step();
    CFloor& floor = mode.GetFloorData(150);
    ASSERT_EQ(floor.GetMonster().size(), 8u);
    GameObject& midBoss = *floor.GetMonster().back();
    EXPECT_EQ(midBoss.Name(), "boss_4(Clone)");
    EXPECT_FALSE(midBoss.RequireComponent<CUnitMonster>().isBoss);
    // Normal triples it (infinity level 1); an ordinary monster may also roll an elite.
    const Decimal life = mode.GetMonsterLevelByFloor(150) * 1000 * 3;
    const Decimal hp = midBoss.RequireComponent<CUnitMonster>().maxHP;
    // An elite roll triples the life once more, so both values are right and the test accepts
    // either.
    EXPECT_TRUE(hp == life || hp == life * 3) << hp;

    Kill(midBoss);
    // The mid-boss is not flagged as the boss, so its death leaves the tower uncleared.
    EXPECT_FALSE(CCommon::isClear);

    // With the highest floor no longer at 200, the next floor to open gets its seven ordinary
    // monsters and nothing more.
    Battle().curMaxFloor = 150;
    CGameMode::ReachedFloor() = 151;
    Step();
    EXPECT_EQ(mode.GetFloorData(151).GetMonster().size(), 7u);
}

TEST_F(FloorTest, TheInfinityTowersBossNameFollowsTheHighestFloor) {
    struct Case {
        std::string towerBoss;
        int highest;
        std::string expected;
    };
    // Among these rows just boss_7 is swapped, for boss_4 at exactly 200 and boss_6 at 400. At 201
    // it keeps its own name, and boss_1 and boss_3 keep theirs even at 200 and 400.
    const Case cases[] = {
        {"boss_1", 200, "boss_1"}, {"boss_7", 1, "boss_7"},   {"boss_7", 200, "boss_4"},
        {"boss_7", 201, "boss_7"}, {"boss_7", 400, "boss_6"}, {"boss_3", 400, "boss_3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CFloor::BossPrefabName(c.towerBoss, c.highest), c.expected)
            << c.towerBoss << " " << c.highest;
    }
}

TEST_F(FloorTest, SealingAnAlreadySealedFloorShowsTheSealAgain) {
    CGameMode& mode = EnterEmptyBattle(0, enumDifficulty::easy);
    CFloor& floor = mode.GetFloorData(3);
    floor.Seal();
    // Hiding the seal by hand gives the second call something to do; a Seal that returned early on
    // a sealed floor would leave it hidden.
    floor.sealObj->SetActive(false);
    floor.Seal();
    EXPECT_TRUE(floor.sealObj->ActiveSelf());
    EXPECT_FALSE(floor.unlockObj->ActiveSelf());
    EXPECT_TRUE(floor.GetMonster().empty());
}

TEST_F(FloorTest, MonsterLevelsAndGoldFollowTheTowerTable) {
    struct Case {
        int tower;
        int floor;
        const char* level;
    };
    // Levels grow in even steps from the tower's first floor: tower 2 starts at 70 and gains 1.3 a
    // floor, so floor 100 has 70 + 99 x 1.3 = 198.7. The texts are parsed as Decimal to keep such
    // fractions exact.
    const Case cases[] = {
        {0, 1, "1"},       {0, 50, "50"},     {2, 1, "70"},
        {2, 100, "198.7"}, {6, 400, "209.5"}, {21, 40, "4365"},
    };
    EnterEmptyBattle(0, enumDifficulty::easy);
    for (const Case& c : cases) {
        // Swapping the tower data under the running battle is enough, because the level is worked
        // out from it at each call.
        CCommon::curTowerData = CDataBase::GetTowerByIdx(c.tower);
        EXPECT_EQ(CGameMode::instance->GetMonsterLevelByFloor(c.floor), Decimal::Parse(c.level))
            << "tower " << c.tower << " floor " << c.floor;
    }

    struct Gold {
        const char* level;
        const char* gold;
    };
    // The pairs fit 11 x level + 16: level 10 gives 126, level 0.5 gives 21.5, and level 0 still
    // drops 16.
    const Gold golds[] = {{"1", "27"}, {"10", "126"}, {"50", "566"}, {"0.5", "21.5"}, {"0", "16"}};
    for (const Gold& g : golds) {
        EXPECT_EQ(CGameMode::GetCoinDropByLevel(Decimal::Parse(g.level)), Decimal::Parse(g.gold))
            << g.level;
    }
    // At the largest level the formula would pass the range of Decimal, so the result is held at
    // its maximum.
    EXPECT_EQ(CGameMode::GetCoinDropByLevel(Decimal::Max), Decimal::Max);
}

}  // namespace
}  // namespace gs::test
