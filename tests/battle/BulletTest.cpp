// Straight shots in a small World: the first monster in the way takes the hit and the bullet goes
// back to the pool; piercing shots pass through, splash shots strike the units around the impact,
// pushing shots knock back only through their splash, and shots that hit nothing leave the field.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/BulletTestWorld.h"
#include "battle/CContainerUtil.h"
#include "engine/physics/PhysicsLayers.h"

namespace gs::test {
namespace {

class StraightShot : public BulletTestWorld {};

TEST_F(StraightShot, HitsTheFirstMonsterInTheWayAndReturnsToThePool) {
    CUnitPlayer& archer = MakeSoldier(1, {.moveSpeed = 0});
    CUnitMonster& first = Target(0);
    CUnitMonster& second = Target(1);
    UnitServices::BulletShot shot = Shot(10);
    shot.shooter = &archer.Owner();
    CBullet& bullet = Fire(kArrow, {-2, MuzzleY(), 0}, shot);
    EXPECT_FLOAT_EQ(bullet.Velocity().x, 15);
    Step(10);

    EXPECT_EQ(Lost(first), Decimal(10));
    EXPECT_EQ(Lost(second), Decimal::Zero);
    EXPECT_EQ(first.hitReaction, 0);  // a bullet's hit never knocks back
    EXPECT_EQ(bullet.damageData.from.Get(), &archer.Owner());
    EXPECT_FALSE(bullet.Owner().ActiveSelf());

    // The next shot flies on the same object, set up afresh.
    CBullet& again = Fire(kArrow, {-2, MuzzleY(), 0}, Shot(7));
    EXPECT_EQ(&again, &bullet);
    EXPECT_EQ(CObjectPool::Instance().CountOf(Resources::Load(kArrow)), 1u);
    Step(10);
    EXPECT_EQ(Lost(first), Decimal(17));
}

TEST_F(StraightShot, PiercingPassesThroughEveryMonsterInLine) {
    struct Case {
        bool pierce;
        std::vector<int> lost;
    };
    for (const Case& c : {Case{false, {10, 0, 0}}, Case{true, {10, 10, 10}}}) {
        SCOPED_TRACE(c.pierce ? "piercing" : "plain");
        Restart();
        std::vector<CUnitMonster*> line{&Target(-1), &Target(0), &Target(1)};
        UnitServices::BulletShot shot = Shot(10);
        shot.pierce = c.pierce;
        CBullet& bullet = Fire(kArrow, {-2.5f, MuzzleY(), 0}, shot);
        Step(30);
        for (size_t i = 0; i < line.size(); ++i) EXPECT_EQ(Lost(*line[i]), Decimal(c.lost[i])) << i;
        EXPECT_FALSE(bullet.Owner().ActiveSelf());  // spent, or gone past the field's edge
    }
}

TEST_F(StraightShot, LeavesTheFieldJustPastItsEdgeOnEitherSide) {
    for (const float direction : {1.0f, -1.0f}) {
        SCOPED_TRACE(direction);
        const bool isPlayer = direction > 0;
        CBullet& bullet = Fire(kArrow, {0, MuzzleY(), 0}, Shot(1, direction, isPlayer));
        const char* side = isPlayer ? "PlayerBullet" : "MonsterBullet";
        EXPECT_EQ(bullet.Owner().Tag(), NameId(side));
        EXPECT_EQ(bullet.Owner().Layer(), PhysicsLayers::Game().IndexOf(side));
        EXPECT_EQ(bullet.Owner().LocalScale().x, direction * CBullet::kDrawScale);
        float x = 0;
        for (int frame = 0; frame < 30 && bullet.Owner().ActiveSelf(); ++frame) {
            Step(1);
            x = std::fabs(bullet.Owner().Position().x);
            if (bullet.Owner().ActiveSelf()) {
                ASSERT_LE(x, CBullet::kFieldBound);
            }
        }
        EXPECT_FALSE(bullet.Owner().ActiveSelf());
        EXPECT_GT(x, CBullet::kFieldBound);
        EXPECT_LE(x, CBullet::kFieldBound + 0.5f);  // within one frame of flight
    }
}

// A shot that would cross a monster in one long frame still hits it.
TEST_F(StraightShot, ALongFrameDoesNotCarryTheShotPastAMonster) {
    CUnitMonster& monster = Target(0);
    Fire(kArrow, {-2, MuzzleY(), 0}, Shot(10));
    GetWorld().Step(0.3);  // 4.5 units of flight in one frame
    EXPECT_EQ(Lost(monster), Decimal(10));
}

class SplashShot : public BulletTestWorld {
  protected:
    // A piercing shot along floor 1 that touches `touched` with the other monsters around.
    void FireAt(bool push, bool splash) {
        UnitServices::BulletShot shot = Shot(16);
        shot.pierce = true;
        shot.push = push;
        if (splash) shot.splashRate = Decimal::Parse("0.5");
        Fire(kArrow, {-1.5f, MuzzleY(), 0}, shot);
    }
};

TEST_F(SplashShot, EachUnitInReachTakesTheRateOnceMoreThanTheOneBefore) {
    CUnitMonster& touched = Target(0);
    CUnitMonster& above = Target(0, 1.2f);  // off the line of flight, within reach
    CUnitMonster& behind = Target(-0.6f, 1.2f);
    CUnitMonster& far = Target(0, 3);  // out of reach
    // The splash runs through the monsters in the tag scan's order.
    std::vector<CUnitBase*> order;
    for (CUnitBase* unit : CContainerUtil::GetUnitBaseWithTag(NameId("Monster"))) {
        if (unit != &far) order.push_back(unit);
    }
    FireAt(false, true);
    Step(10);

    Decimal share = 16;
    for (CUnitBase* unit : order) {
        share = share * Decimal::Parse("0.5");
        const Decimal direct = unit == &touched ? Decimal(16) : Decimal::Zero;
        EXPECT_EQ(Lost(*unit), direct + share);
    }
    EXPECT_EQ(share, Decimal(2));  // 8, 4, 2
    EXPECT_EQ(Lost(far), Decimal::Zero);
    EXPECT_GT(Lost(above), Decimal::Zero);
    EXPECT_GT(Lost(behind), Decimal::Zero);
}

// The knock-back a pushing shot asks for reaches only the units of its splash.
TEST_F(SplashShot, PushingShotsKnockBackThroughTheirSplashOnly) {
    struct Case {
        bool push;
        bool splash;
        float knockBack;
    };
    for (const Case& c :
         {Case{true, false, 0}, Case{false, true, 0}, Case{true, true, CUnitBase::kHitPush}}) {
        SCOPED_TRACE(::testing::Message() << "push " << c.push << " splash " << c.splash);
        Restart();
        CUnitMonster& touched = Target(0);
        CUnitMonster& above = Target(0, 1.2f);
        FireAt(c.push, c.splash);
        while (Lost(touched) == Decimal::Zero) Step(1);
        EXPECT_EQ(touched.pushBack, c.knockBack);
        EXPECT_EQ(above.pushBack, c.splash ? c.knockBack : 0);
    }
}

TEST_F(SplashShot, AMonsterShotSplashesPlayerUnitsNotMonsters) {
    CUnitPlayer& soldier = MakeSoldier(1, {.maxHP = 1000, .moveSpeed = 0});
    soldier.Owner().SetPosition({0, CUnitPlayer::FloorLineY(1), 0});
    soldier.position = soldier.Owner().Position();
    CUnitPlayer& neighbour = MakeSoldier(1, {.maxHP = 1000, .moveSpeed = 0});
    neighbour.position = {0, CUnitPlayer::FloorLineY(1) + 1.2f, 0};
    CUnitMonster& monster = Target(1, 0.9f);  // within reach, clear of the soldiers
    UnitServices::BulletShot shot = Shot(16, -1, false);
    shot.splashRate = Decimal::Parse("0.5");
    Fire(kArrow, {1.5f, MuzzleY(), 0}, shot);
    Step(10);
    EXPECT_GT(Lost(soldier), Decimal(16));
    EXPECT_GT(Lost(neighbour), Decimal::Zero);
    EXPECT_EQ(Lost(monster), Decimal::Zero);
}

}  // namespace
}  // namespace gs::test
