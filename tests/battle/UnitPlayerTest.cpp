// Soldiers: the floor entry, walking, the climb at the end line, the live-soldier count, the
// defensive rules of their hits (invulnerability, dodge, damage return), life steal and healing.
#include <gtest/gtest.h>

#include "battle/UnitTestWorld.h"

namespace gs::test {
namespace {

// Checks soldiers in two ways: movement, climbing, contact hits and healing by stepping frames of
// 1/30 s, and the defensive rules by handing a packet straight to SetDamage and reading the life
// at once. Skills and artifacts are switched on through static values in CCommon, which the units
// consult when they act, so a value can be set after the unit is made. The fixture resets these
// between tests, but a test that tries several must clear them itself.
class Soldier : public UnitTestWorld {
  protected:
    // Returns a reference into the table, so a test can assign the reached floor as well as read
    // it. The entry is picked by the difficulty and tower current at the call.
    static int& Reached() {
        return CCommon::maxFloor[static_cast<size_t>(CCommon::difficulty)]
                                [static_cast<size_t>(CCommon::curTowerIdx)];
    }
    // Puts both units at the middle of the soldier's floor, so their boxes touch in the next frame.
    static void PlaceTogether(CUnitBase& a, CUnitBase& b) {
        // The first unit's height is used for both, so the second is brought to the same floor
        // line whatever floor it was on.
        const Vec3 middle{0, a.position.y, 0};
        a.SetPosition(middle);
        b.SetPosition(middle);
    }
};

// Odd floors are walked to the right from x = -2.8 and even floors to the left from 2.8. The
// heights come to 2 x 1.9 - 4.75 = -0.95 and 0.95. A negative x scale mirrors the sprite to face
// right.
TEST_F(Soldier, EntersAFloorFromTheSideItIsWalkedFrom) {
    CUnitPlayer& soldier = MakeSoldier(3);
    EXPECT_FLOAT_EQ(soldier.direction, 1);
    EXPECT_EQ(soldier.position, (Vec3{-2.8f, 2 * 1.9f - 4.75f, 0}));
    EXPECT_EQ(soldier.Owner().LocalScale(), (Vec2{-2, 2}));

    soldier.SetFloor(4);
    EXPECT_FLOAT_EQ(soldier.direction, -1);
    EXPECT_EQ(soldier.position, (Vec3{2.8f, 3 * 1.9f - 4.75f, 0}));
    EXPECT_EQ(soldier.Owner().LocalScale(), (Vec2{2, 2}));
}

TEST_F(Soldier, WalksAtItsSpeedTimesTrapAndSkillFactors) {
    CUnitPlayer& soldier = MakeSoldier(1, {.moveSpeed = 0.6f});
    Step(30);
    EXPECT_NEAR(soldier.position.x, -2.8f + 0.6f, 1e-3f);
    EXPECT_NEAR(soldier.Owner().Position().x, soldier.position.x, 1e-6f);

    CCommon::activeSkillCodeValue["unit_speed"] = 50;
    soldier.SetSpeedRate(0.5f);
    Step(30);  // the slow lasts exactly this second
    // The slow and the skill multiply: 0.6 x 0.5 x 1.5 = 0.45 in the second. If the slow ended one
    // frame early, the unit would gain 0.015, which the tolerance of 0.03 allows for.
    EXPECT_NEAR(soldier.position.x, -2.2f + 0.6f * 0.5f * 1.5f, 0.03f);
}

TEST_F(Soldier, AMoveDelayHoldsTheUnitStill) {
    CUnitPlayer& soldier = MakeSoldier(1);
    soldier.SetMoveDelay(0.2f);
    Step(6);
    EXPECT_FLOAT_EQ(soldier.position.x, -2.8f);
    Step(30);
    // Speed 1 covers about 1.0 in these 30 frames. Asking for just 0.8 leaves room for the delay
    // to run a few frames over through rounding.
    EXPECT_GT(soldier.position.x, -2.8f + 0.8f);
}

TEST_F(Soldier, ClimbsAtTheEndLineAndRaisesTheReachedFloor) {
    Reached() = 3;
    CUnitPlayer& soldier = MakeSoldier(3, {.moveSpeed = 3});
    // At speed 3 a frame moves 0.1, so the step from 2.79 would end at 2.89, past the end line.
    // The climb then puts the unit at 2.772 on the next floor, facing back.
    soldier.SetPosition({2.79f, soldier.position.y, 0});
    Step(1);
    EXPECT_EQ(soldier.curFloor, 4);
    EXPECT_FLOAT_EQ(soldier.direction, -1);
    EXPECT_FLOAT_EQ(soldier.position.x, 2.772f);
    EXPECT_FLOAT_EQ(soldier.position.y, CUnitPlayer::FloorLineY(4));
    EXPECT_FLOAT_EQ(soldier.Owner().LocalScale().x, 2);
    EXPECT_EQ(Reached(), 4);

    // Walking the even floor leftwards, it climbs again at the other end.
    soldier.SetPosition({-2.75f, soldier.position.y, 0});
    Step(1);
    EXPECT_EQ(soldier.curFloor, 5);
    EXPECT_FLOAT_EQ(soldier.position.x, -2.772f);
    EXPECT_EQ(Reached(), 5);
}

TEST_F(Soldier, NeverLowersTheReachedFloor) {
    // The record is already far ahead, so the climb to floor 4 must leave it at 30: the value
    // works as a maximum, not as the current floor.
    Reached() = 30;
    CUnitPlayer& soldier = MakeSoldier(3, {.moveSpeed = 3});
    soldier.SetPosition({2.79f, soldier.position.y, 0});
    Step(1);
    EXPECT_EQ(soldier.curFloor, 4);
    EXPECT_EQ(Reached(), 30);
}

TEST_F(Soldier, WrapsAroundOnTheTopFloor) {
    const int top = CCommon::curTowerData->maxFloor;
    // An even top floor is walked to the left. The start near the left end and the expected return
    // on the right both depend on this.
    ASSERT_EQ(top % 2, 0);
    CUnitPlayer& soldier = MakeSoldier(top, {.moveSpeed = 3});
    soldier.SetPosition({-2.79f, soldier.position.y, 0});
    Step(1);
    EXPECT_EQ(soldier.curFloor, top);
    EXPECT_FLOAT_EQ(soldier.direction, -1);
    EXPECT_FLOAT_EQ(soldier.position.x, 2.772f);
    EXPECT_EQ(Reached(), top);
}

// The last argument is the soldier's row, and -1 marks a unit that belongs to none. Two soldiers
// give row 2 a count of 2; one death lowers it within the SetDamage call, while the summon's death
// changes nothing.
TEST_F(Soldier, CountsItselfAmongTheLiveSoldiersOfItsRow) {
    CUnitPlayer& soldier = MakeSoldier(1, {.maxHP = 10}, 2);
    MakeSoldier(1, {}, 2);
    CUnitPlayer& summon = MakeSoldier(1, {.maxHP = 10}, -1);
    EXPECT_EQ(Battle().unitCnt[2], 2);
    soldier.SetDamage(Packet(100));
    EXPECT_EQ(Battle().unitCnt[2], 1);
    summon.SetDamage(Packet(100));
    EXPECT_EQ(Battle().unitCnt[2], 1);
}

TEST_F(Soldier, InvulnerabilityIgnoresTheHitEntirely) {
    CUnitPlayer& soldier = MakeSoldier(1, {.maxHP = 100});
    for (const char* code : {"unit_god", "all_god"}) {
        SCOPED_TRACE(code);
        // Cleared so that the second code has to protect the soldier by itself. The packet also
        // asks for a push, and pushBack staying 0 shows that the hit is dropped before the
        // knock-back too.
        CCommon::activeSkillCodeValue.clear();
        CCommon::activeSkillCodeValue[code] = 1;
        soldier.SetDamage(Packet(30, 1, true));
        EXPECT_EQ(soldier.curHP, 100);
        EXPECT_FLOAT_EQ(soldier.pushBack, 0);
    }
}

TEST_F(Soldier, TheDodgeArtifactSparesSoldiersButNotTheHero) {
    CCommon::betterArtifact1LV = 99;  // a roll below 100 % always dodges
    CUnitPlayer& soldier = MakeSoldier(1, {.maxHP = 100});
    soldier.SetDamage(Packet(30));
    EXPECT_EQ(soldier.curHP, 100);

    CUnitPlayer& hero = MakeSoldier(1, {.maxHP = 100});
    hero.isHero = true;
    hero.SetDamage(Packet(30));
    EXPECT_EQ(hero.curHP, 70);
}

TEST_F(Soldier, ReturnsDamageOnceItHasAttacked) {
    CCommon::activeSkillCodeValue["all_damage_return"] = 50;
    CUnitPlayer& soldier = MakeSoldier(1, {.power = 10, .maxHP = 1000});
    CUnitMonster& monster = MakeMonster(1, 0, {.maxHP = 1000});
    CDamageData hit = Packet(20);
    hit.from = monster.Owner();

    soldier.SetDamage(hit);  // no attack made yet: nothing returned
    EXPECT_EQ(monster.curHP, 1000);

    // damageData is the packet of the soldier's own attacks, and its source is empty until one is
    // made. Filling the source stands in for a first attack. The return then reuses this packet,
    // which is why its damage reads 30 afterwards.
    soldier.damageData.from = soldier.Owner();
    soldier.SetDamage(hit);
    EXPECT_EQ(monster.curHP, 1000 - 30);  // 20 x 1.5 passes armour 0
    EXPECT_EQ(soldier.damageData.damage, 30);
}

TEST_F(Soldier, LifeStealHealsBySoldierHits) {
    CCommon::betterArtifact6LV = 4;  // 5 % of the hit
    CUnitPlayer& soldier = MakeSoldier(1, {.power = 40, .maxHP = 100});
    // Half life leaves room for the healing to show without meeting the maximum.
    soldier.curHP = 50;
    CUnitMonster& monster = MakeMonster(1, 0, {.maxHP = 1000});
    PlaceTogether(soldier, monster);
    Step(1);
    EXPECT_EQ(monster.curHP, 1000 - 40);
    EXPECT_EQ(soldier.curHP, 50 + 2 - 10);  // healed 2, then the counter-strike of 10
}

TEST_F(Soldier, AHealerMendsTheFirstAllyAtSeventyPercent) {
    CUnitPlayer& healer = MakeSoldier(1, {.power = 12, .maxHP = 100}, -1, enumUnitType::healer);
    healer.SetPosition({0, healer.position.y, 0});
    CUnitPlayer& bruised = MakeSoldier(1, {.maxHP = 100});
    CUnitPlayer& hurt = MakeSoldier(1, {.maxHP = 100});
    CUnitPlayer& elsewhere = MakeSoldier(2, {.maxHP = 100});
    // Life and hpRate are set together because hpRate is stored separately and does not follow a
    // direct write to curHP.
    bruised.curHP = 71;
    bruised.hpRate = 0.71f;
    hurt.curHP = 70;
    hurt.hpRate = 0.7f;
    elsewhere.curHP = 10;
    elsewhere.hpRate = 0.1f;

    // The unit at 71 % comes first but is above the limit, and the one at 10 % is on another
    // floor, so the healer's power of 12 goes to the third: 70 + 12 = 82.
    Step(1);
    EXPECT_EQ(hurt.curHP, 82);
    EXPECT_EQ(bruised.curHP, 71);
    EXPECT_EQ(elsewhere.curHP, 10);
    // The cool-downs start counting in the same frame.
    EXPECT_NEAR(healer.coolTime, 1.5f - 1 / 30.0f, 1e-5f);
    EXPECT_NEAR(healer.dontMoveTIme, 0.75f - 1 / 30.0f, 1e-5f);
}

// A melee soldier deals its full power on contact, but a healer of power 100 takes just 5 from an
// unarmoured monster.
TEST_F(Soldier, AHealersContactHitIsATwentiethOfItsPower) {
    CUnitPlayer& healer = MakeSoldier(1, {.power = 100, .maxHP = 1000}, -1, enumUnitType::healer);
    CUnitMonster& monster = MakeMonster(1, 0, {.maxHP = 1000});
    PlaceTogether(healer, monster);
    Step(1);
    EXPECT_EQ(monster.curHP, 1000 - 5);
}

}  // namespace
}  // namespace gs::test
