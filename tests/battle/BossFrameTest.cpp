// What every boss shares: the entrance of a new boss (and none for one reused from the pool), no
// knock-back, the boss reward, the clear of the tower with its effect, and the infinity tower's
// bosses on the way that do not end the run.
#include <gtest/gtest.h>

#include <string>

#include "battle/BossTrapTestWorld.h"
#include "battle/CUnitBoss4.h"
#include "battle/CUnitBoss6.h"
#include "data/CDataBase.h"
#include "engine/scene/SpriteRenderer.h"

namespace gs::test {
namespace {

class BossFrame : public BossTrapTestWorld {
  protected:
    static constexpr int kInfinityTower = 6;

    static bool BodyShown(const CUnitBoss& boss) {
        const auto* body = boss.Owner().GetComponentInChildren<SpriteRenderer>(true);
        return body != nullptr && body->Enabled();
    }
    static std::string AppearPath(int n) {
        return "Prefabs/Boss/eftPrefab_BossAppear_" + std::to_string(n);
    }
    static std::string ClearPath(int n) {
        return "Prefabs/Boss/eftPrefab_clear_" + std::to_string(n);
    }

    void EnterInfinityTower(int highestFloor) {
        CCommon::curTowerIdx = kInfinityTower;
        CCommon::curTowerData = CDataBase::GetTowerByIdx(kInfinityTower);
        Battle().curMaxFloor = highestFloor;
    }
};

TEST_F(BossFrame, EveryTowersBossTemplateCarriesItsClass) {
    for (const CTowerData& tower : CDataBase::tower()) {
        SCOPED_TRACE(tower.bossPrefabName);
        GameObject& object =
            Resources::Load("Prefabs/Boss/" + tower.bossPrefabName)->Instantiate(GetWorld());
        const auto* boss = object.GetComponent<CUnitBoss>();
        ASSERT_NE(boss, nullptr);
        // boss_7, the infinity tower's fallback, is the lich.
        const int expected =
            tower.bossPrefabName == "boss_7" ? 6 : std::stoi(tower.bossPrefabName.substr(5));
        EXPECT_EQ(boss->Number(), expected);
        EXPECT_EQ(object.Tag(), NameId("Monster"));
    }
}

TEST_F(BossFrame, ANewBossIsHiddenAndInertUntilItsEntranceEnds) {
    CUnitBoss& boss = MakeBoss("boss_6", 3);
    StandingSoldier(3, 0);
    Step();
    EXPECT_TRUE(boss.apearing);
    EXPECT_FALSE(BodyShown(boss));
    Step(29);  // 1 s
    EXPECT_EQ(ActiveClones(AppearPath(6)), 0u);
    EXPECT_EQ(boss.mode, CUnitMonster::enumMode::idle);  // a unit 1.4 away, but nothing runs
    Step();
    EXPECT_EQ(ActiveClones(AppearPath(6)), 1u);
    EXPECT_TRUE(boss.apearing);
    Step(24);  // 1.8 s
    EXPECT_FALSE(boss.apearing);
    EXPECT_TRUE(BodyShown(boss));
    Step();
    EXPECT_EQ(boss.mode, CUnitMonster::enumMode::attack);
}

TEST_F(BossFrame, ABossMetAgainFromThePoolShowsAtOnce) {
    CUnitBoss& first = MakeShownBoss("boss_2", 3);
    first.Owner().SetActive(false);
    Step(60);  // any appear effect is long gone
    CUnitBoss& again = MakeBoss("boss_2", 3);
    EXPECT_EQ(&again, &first);
    Step(40);
    EXPECT_FALSE(again.apearing);
    EXPECT_TRUE(BodyShown(again));
    EXPECT_EQ(ActiveClones(AppearPath(2)), 0u);
}

TEST_F(BossFrame, EveryBossShrugsOffKnockBackAndCarriesTheBossReward) {
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        CUnitBoss& boss = MakeShownBoss("boss_" + std::to_string(n), 2 * n);
        EXPECT_TRUE(boss.isBoss);
        EXPECT_EQ(boss.powerMulti, 100);
        EXPECT_EQ(boss.scale, 2);  // never an elite
        const float x = boss.position.x;
        boss.SetDamage(Packet(10, 1, true));
        boss.SetPush(8);
        Step(10);
        EXPECT_EQ(boss.pushBack, 0);
        EXPECT_FLOAT_EQ(boss.position.x, x);
    }
}

TEST_F(BossFrame, EveryBossClearsTheTowerWithItsClearEffect) {
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        CCommon::isClear = false;
        CUnitBoss& boss = MakeShownBoss("boss_" + std::to_string(n), 2 * n, {.maxHP = 5});
        boss.SetDamage(Packet(100, 1000));
        EXPECT_TRUE(CCommon::isClear);
        EXPECT_EQ(ActiveClones(ClearPath(n)), 1u);
        Step();
        EXPECT_FALSE(boss.Owner().ActiveSelf());  // a boss vanishes at once
        Step(50);
    }
}

// In the infinity tower the thunder beast of floor 200 is an ordinary monster with the boss
// reward; the lich clears only while the highest floor reached is the top one.
TEST_F(BossFrame, TheInfinityTowersBossesOnTheWayDoNotEndTheRun) {
    struct Case {
        const char* boss;
        int highestFloor;
        bool clears;
    };
    const Case cases[] = {{"boss_4", 200, false}, {"boss_6", 200, false}, {"boss_7", 399, false},
                          {"boss_6", 400, true},  {"boss_4", 400, true},  {"boss_7", 400, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.boss) + " at " + std::to_string(c.highestFloor));
        EnterInfinityTower(c.highestFloor);
        CCommon::isClear = false;
        CCommon::curInfinityLv = 1;
        CUnitBoss& boss = MakeShownBoss(c.boss, 12, {.maxHP = 5});
        EXPECT_EQ(boss.isBoss, c.clears);
        EXPECT_EQ(boss.powerMulti == 100 || boss.powerMulti == 5, true);
        boss.SetDamage(Packet(100, 1000));
        EXPECT_EQ(CCommon::isClear, c.clears);
        EXPECT_EQ(CCommon::curInfinityLv, c.clears ? 2 : 1);
        Step(40);
        EXPECT_FALSE(boss.Owner().ActiveSelf());
        Step(30);
    }
}

TEST_F(BossFrame, AnInfinityMidBossFightsLikeAnOrdinaryMonster) {
    EnterInfinityTower(200);
    auto& boss = MakeShownBoss<CUnitBoss4>("boss_4", 12);
    ASSERT_FALSE(boss.isBoss);
    StandingSoldier(12, kBossX - 3);  // 3 away: a boss would notice, a monster does not
    Step(3);
    EXPECT_EQ(boss.mode, CUnitMonster::enumMode::idle);
    Step(300);  // it wanders
    EXPECT_NE(boss.position.x, kBossX);
}

}  // namespace
}  // namespace gs::test
