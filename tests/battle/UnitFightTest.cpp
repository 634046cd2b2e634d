// A soldier and a monster fighting to a kill in a small World: contact attacks, counter-strikes,
// the bounce between exchanges and the death, in fixed steps with a fixed seed.
#include <gtest/gtest.h>

#include "battle/UnitTestWorld.h"

namespace gs::test {
namespace {

struct FightResult {
    int frames = 0;  // until the monster's body was gone
    Decimal soldierHP;
    float soldierX = 0;
    bool monsterGone = false;
    bool soldierAlive = false;
    friend bool operator==(const FightResult&, const FightResult&) = default;
};

class Fight : public UnitTestWorld {
  protected:
    static constexpr int kFramesPerSecond = 30;

    // Runs one fight on floor 1 for up to a minute, rebuilding the per-floor player index once a
    // second as the battle mode does.
    FightResult Run(const UnitStats& soldierStats, const UnitStats& monsterStats) {
        CUnitPlayer& soldier = MakeSoldier(1, soldierStats);
        CUnitMonster& monster = MakeMonster(1, 0.5f, monsterStats);
        FightResult result;
        for (int frame = 0; frame < 60 * kFramesPerSecond && monster.Owner().ActiveSelf();
             ++frame) {
            if (frame % kFramesPerSecond == 0) IndexPlayers();
            Step(1);
            result.frames = frame + 1;
        }
        result.soldierHP = soldier.curHP;
        result.soldierX = soldier.position.x;
        result.monsterGone = !monster.Owner().ActiveSelf();
        result.soldierAlive = !soldier.IsDead();
        return result;
    }

    const UnitStats swordsman{.level = 1,
                              .power = 12,
                              .armor = Decimal::Parse("2.1"),
                              .maxHP = 63,
                              .moveSpeed = 1,
                              .criticalRate = 0};
    const UnitStats slime{.level = 1,
                          .power = 5,
                          .armor = Decimal::Parse("0.5"),
                          .maxHP = 60,
                          .moveSpeed = 0.7f,
                          .criticalRate = 0};
};

TEST_F(Fight, ExchangesHitsUntilTheMonsterFalls) {
    const FightResult result = Run(swordsman, slime);
    ASSERT_TRUE(result.monsterGone);
    EXPECT_TRUE(result.soldierAlive);
    // Six hits of 12 x 0.95 = 11.4 kill 60 life; every contact is answered by 5 x 0.79 = 3.95.
    EXPECT_EQ(result.soldierHP, Decimal::Parse("39.3"));
    // The exchanges are separated by the bounce, so the kill takes several seconds.
    EXPECT_GT(result.frames, 4 * kFramesPerSecond);
}

TEST_F(Fight, TheSoldierWalksOnAfterTheKill) {
    const FightResult result = Run(swordsman, slime);
    ASSERT_TRUE(result.monsterGone);
    const float x = result.soldierX;
    Step(kFramesPerSecond);
    EXPECT_GT(GetWorld().FindWithTag("Player")->RequireComponent<CUnitPlayer>().position.x,
              x + 0.9f);
}

TEST_F(Fight, TheSameSeedGivesTheSameFight) {
    UnitStats soldier = swordsman;
    UnitStats monster = slime;
    soldier.criticalRate = 0.3f;
    monster.criticalRate = 0.3f;
    monster.maxHP = 120;
    const FightResult first = Run(soldier, monster);

    TearDown();
    SetUp();
    const FightResult second = Run(soldier, monster);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first.monsterGone);
}

TEST_F(Fight, AStrongerMonsterKillsTheSoldier) {
    UnitStats brute = slime;
    brute.power = 40;
    brute.maxHP = 10000;
    CUnitPlayer& soldier = MakeSoldier(1, swordsman, 0);
    CUnitMonster& monster = MakeMonster(1, 0.5f, brute);
    ASSERT_EQ(Battle().unitCnt[0], 1);
    for (int frame = 0; frame < 30 * kFramesPerSecond && soldier.Owner().ActiveSelf(); ++frame) {
        if (frame % kFramesPerSecond == 0) IndexPlayers();
        Step(1);
    }
    EXPECT_FALSE(soldier.Owner().ActiveSelf());
    EXPECT_EQ(Battle().unitCnt[0], 0);
    EXPECT_GT(monster.curHP, Decimal(10000) - Decimal(12) * Decimal(5));
}

}  // namespace
}  // namespace gs::test
