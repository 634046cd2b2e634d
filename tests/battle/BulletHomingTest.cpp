// Homing shots in a small World: the heading turns towards the target along the shorter way, the
// hero's throw reaches and hits a monster, and the shot vanishes when its target is deactivated
// or after five seconds.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/BulletTestWorld.h"
#include "battle/CGuideBullet.h"

namespace gs::test {
namespace {

TEST(HomingTurn, LerpAngleTurnsTheShorterWayAndClampsTheShare) {
    struct Case {
        float a, b, t, expected;
    };
    for (const Case& c : {Case{0, 90, 0.5f, 45}, Case{350, 10, 0.5f, 360}, Case{10, 350, 0.5f, 0},
                          Case{0, 270, 1, -90}, Case{-180, 90, 0.5f, -225}, Case{0, 180, 1, 180},
                          Case{0, 90, 2, 90}, Case{0, 90, -1, 0}}) {
        EXPECT_NEAR(CGuideBullet::LerpAngle(c.a, c.b, c.t), c.expected, 1e-4f)
            << c.a << " -> " << c.b << " by " << c.t;
    }
}

TEST(HomingTurn, HeadingIsMeasuredCounterClockwiseFromTheFacing) {
    struct Case {
        float facing, x, y, expected;
    };
    for (const Case& c :
         {Case{1, 1, 0, 0}, Case{1, 0, 1, 90}, Case{1, 0, -1, 270}, Case{1, -1, 0, 180},
          Case{-1, -1, 0, 0}, Case{-1, 0, 1, 270}, Case{-1, 1, 0, 180}, Case{-1, -1, -1, 45}}) {
        EXPECT_NEAR(CGuideBullet::HeadingOf(c.facing, c.x, c.y), c.expected, 1e-4f)
            << "facing " << c.facing << " towards " << c.x << ", " << c.y;
    }
}

class HomingShot : public BulletTestWorld {
  protected:
    // Throws the hero's dagger from `from` at the target object.
    CGuideBullet& Throw(Vec3 from, GameObject& target, Decimal damage = 10) {
        UnitServices::BulletShot shot = Shot(damage);
        shot.autoMove = false;
        UnitServices::ThrowGuided(std::string(kDagger), from, shot, target);
        CGuideBullet* dagger = nullptr;
        for (GameObject* object : GetWorld().FindObjectsWithTag("PlayerBullet")) {
            if (object->Position() == from) dagger = object->GetComponent<CGuideBullet>();
        }
        EXPECT_NE(dagger, nullptr);
        return *dagger;
    }
};

TEST_F(HomingShot, TurnsTowardsItsTargetAndHitsIt) {
    CUnitMonster& monster = Target(1.5f, 1.5f);
    CGuideBullet& dagger = Throw({-1.5f, CUnitPlayer::FloorLineY(1), 0}, monster.Owner());
    EXPECT_EQ(dagger.Velocity(), Vec2{});  // only its own step moves it
    EXPECT_EQ(dagger.targetObj.Get(), &monster.Owner());

    Step(1);
    // A fifth of the way from 0 towards the target's heading of about 26.6 degrees.
    const float heading = std::atan2(1.5f, 3.0f) * 180 / 3.14159265f;
    EXPECT_NEAR(dagger.curAngle, heading * 0.2f, 0.05f);
    EXPECT_FLOAT_EQ(dagger.Owner().LocalRotation(), dagger.curAngle);

    for (int frame = 0; frame < 60 && Lost(monster) == Decimal::Zero; ++frame) Step(1);
    EXPECT_EQ(Lost(monster), Decimal(10));
    EXPECT_FALSE(dagger.Owner().ActiveSelf());
}

TEST_F(HomingShot, VanishesAtOnceWhenItsTargetIsDeactivated) {
    CUnitMonster& monster = Target(2.5f);
    CGuideBullet& dagger = Throw({-2.5f, CUnitPlayer::FloorLineY(1), 0}, monster.Owner());
    Step(3);
    ASSERT_TRUE(dagger.Owner().ActiveSelf());
    monster.Owner().SetActive(false);
    Step(1);
    EXPECT_FALSE(dagger.Owner().ActiveSelf());
}

TEST_F(HomingShot, VanishesFiveSecondsAfterItWasThrownWhenItNeverArrives) {
    // A target it cannot touch: no collider.
    GameObject& beacon = GetWorld().CreateObject("beacon");
    beacon.SetPosition({60, 0, 0});
    CGuideBullet& dagger = Throw({0, 0, 0}, beacon);
    Step(147);  // 4.9 s
    EXPECT_TRUE(dagger.Owner().ActiveSelf());
    Step(6);
    EXPECT_FALSE(dagger.Owner().ActiveSelf());

    // A reused one gets a full five seconds again and starts from its last heading.
    const float lastAngle = dagger.curAngle;
    CGuideBullet& again = Throw({0, 0, 0}, beacon);
    EXPECT_EQ(&again, &dagger);
    EXPECT_EQ(again.curAngle, lastAngle);
    Step(147);
    EXPECT_TRUE(again.Owner().ActiveSelf());
}

// The first boss's feathers: a monster-side shot facing left that homes in on a soldier.
TEST_F(HomingShot, AMonsterSideShotHomesInOnAPlayerUnit) {
    CUnitPlayer& soldier = MakeSoldier(1, {.maxHP = 1000, .moveSpeed = 0});
    CUnitMonster& boss = Target(1.5f);
    UnitServices::BulletShot shot = Shot(12, -1, false);
    shot.autoMove = false;
    shot.shooter = &boss.Owner();
    GameObject& feather =
        CObjectPool::Instance().GetObject(Resources::Load("Prefabs/Eft/EftPrefab_boss_feather"),
                                          boss.Owner().Position() + Vec3{0, 1, 0});
    CGuideBullet& guided = feather.RequireComponent<CGuideBullet>();
    guided.Init(shot.shooter, shot.level, shot.damage, shot.direction, shot.isPlayer,
                shot.criticalRate, shot.criticalDamage, shot.autoMove);
    guided.SetTarget(&soldier.Owner());
    guided.SetAngle(-180 - 32);
    for (int frame = 0; frame < 150 && Lost(soldier) == Decimal::Zero; ++frame) Step(1);
    EXPECT_EQ(Lost(soldier), Decimal(12));
    EXPECT_EQ(Lost(boss), Decimal::Zero);
}

}  // namespace
}  // namespace gs::test
