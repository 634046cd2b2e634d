// Each boss's special attacks on the player units of its floor, their timers and their limits:
// feathers and tornado, shrinking, mending and stamping, snowballs and the dash, regeneration and
// zaps, the breath, the life drain and the death field; and the fight mode that flickers for a
// boss whose nearest unit stands between 2 and 5 away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "battle/BossTrapTestWorld.h"
#include "battle/CGuideBullet.h"
#include "battle/CLifeDrain.h"
#include "battle/CSnowBullet.h"
#include "battle/CUnitBoss1.h"
#include "battle/CUnitBoss2.h"
#include "battle/CUnitBoss3.h"
#include "battle/CUnitBoss4.h"
#include "battle/CUnitBoss5.h"
#include "battle/CUnitBoss6.h"
#include "engine/physics/BoxCollider2D.h"

namespace gs::test {
namespace {

constexpr int kBossFloor = 3;
constexpr int kOtherFloor = 5;
const Decimal kSturdy = 1000000;
const Decimal kStrike = 10;  // a boss's counter-strike on an unarmoured soldier (power 10, level 1)

class BossSpecials : public BossTrapTestWorld {
  protected:
    // Standing soldiers on a floor at x = from, from + 0.2, ...
    std::vector<CUnitPlayer*> Line(int floor, int count, float from = -0.6f) {
        std::vector<CUnitPlayer*> units;
        for (int i = 0; i < count; ++i)
            units.push_back(&StandingSoldier(floor, from + 0.2f * static_cast<float>(i)));
        return units;
    }
    static int Struck(const std::vector<CUnitPlayer*>& units) {
        return static_cast<int>(std::count_if(
            units.begin(), units.end(), [](const CUnitPlayer* u) { return u->curHP < u->maxHP; }));
    }
    static Decimal LifeLost(const CUnitBase& unit) { return unit.maxHP - unit.curHP; }
    // A soldier only for the proximity test: nothing touches it.
    CUnitPlayer& Bystander(int floor, float x) {
        CUnitPlayer& unit = StandingSoldier(floor, x);
        unit.Owner().RequireComponent<BoxCollider2D>().SetEnabled(false);
        return unit;
    }
};

TEST_F(BossSpecials, TheRocSendsAtMostFiveFeathersAVolleyAndItsTornadoPushesItsFloorBack) {
    auto& roc = MakeShownBoss<CUnitBoss1>("boss_1", kBossFloor);
    const std::vector<CUnitPlayer*> near = Line(kBossFloor, 7, -2.0f);
    CUnitPlayer& away = StandingSoldier(kOtherFloor, 0);
    const std::string feather = "Prefabs/Eft/EftPrefab_boss_feather";
    StepUntil([&] { return ActiveClones(feather) > 0; }, 120);

    std::set<float> angles;
    std::set<GameObject*> targets;
    for (GameObject* object : ActiveCloneObjects(feather)) {
        const auto& shot = object->RequireComponent<CGuideBullet>();
        angles.insert(shot.curAngle);
        targets.insert(shot.targetObj.Get());
        EXPECT_FALSE(shot.isPlayer);
        EXPECT_EQ(shot.direction, -roc.direction);
    }
    EXPECT_EQ(angles, (std::set<float>{-180, -212, -244, -276, -308}));
    EXPECT_EQ(targets.size(), 5u);
    EXPECT_FALSE(targets.contains(&away.Owner()));
    EXPECT_EQ(roc.direction, -1);

    StepUntil([&] { return ActiveClones("Eft/eftPrefab_tornado_enemy") > 0; }, 150);
    for (const CUnitPlayer* unit : near) EXPECT_NEAR(unit->pushBack, 6, 0.3f);
    EXPECT_EQ(away.pushBack, 0);
}

TEST_F(BossSpecials, TheGolemShrinksWithItsLifeAndMendsAfterFifteenQuietSeconds) {
    auto& golem = MakeShownBoss<CUnitBoss2>("boss_2", kBossFloor, {.maxHP = 1000});
    golem.SetDamage(Packet(500, 1));
    ASSERT_EQ(golem.curHP, 500);
    Step();
    EXPECT_FLOAT_EQ(std::abs(golem.Owner().LocalScale().x), 1.25f);
    EXPECT_FLOAT_EQ(golem.Owner().LocalScale().y, 1.25f);

    Step(15 * 30 - 3);
    EXPECT_EQ(golem.curHP, 500);
    Step(3 + 4 * 30);  // four seconds of 0.25 % of 1000 a second
    EXPECT_NEAR(golem.curHP.ToDouble(), 510, 0.3);

    golem.SetDamage(Packet(1, 1));  // a hit starts the quiet time again
    const Decimal hit = golem.curHP;
    Step(10 * 30);
    EXPECT_EQ(golem.curHP, hit);
}

TEST_F(BossSpecials, TheGolemStampsOnItsOwnFloorEverySevenSeconds) {
    MakeShownBoss<CUnitBoss2>("boss_2", kBossFloor);
    const std::vector<CUnitPlayer*> near =
        Line(kBossFloor, 2, -2.5f);  // out of the fight: stamps go on
    CUnitPlayer& away = StandingSoldier(kOtherFloor, 0);
    const int frames = StepUntil([&] { return Struck(near) > 0; }, 400);
    EXPECT_NEAR(frames, 7 * 30, 2);
    EXPECT_EQ(ActiveClones("Prefabs/Eft/eftPrefab_stump"), 1u);
    for (const CUnitPlayer* unit : near) EXPECT_EQ(LifeLost(*unit), kStrike);
    EXPECT_EQ(away.curHP, away.maxHP);
}

TEST_F(BossSpecials, TheYetiRollsAPiercingSnowballAlongItsFacing) {
    auto& yeti = MakeShownBoss<CUnitBoss3>("boss_3", kBossFloor);
    CUnitPlayer& target = StandingSoldier(kBossFloor, 0);
    const std::string path = "Prefabs/Eft/eftPrefab_rollingSnow";
    StepUntil([&] { return ActiveClones(path) > 0; }, 120);
    const auto& ball = ActiveCloneObjects(path).front()->RequireComponent<CSnowBullet>();
    EXPECT_TRUE(ball.isPierce);
    EXPECT_FALSE(ball.isPlayer);
    EXPECT_EQ(ball.direction, yeti.direction);
    EXPECT_LT(ball.Velocity().x, 0);  // odd floor: it faces left, where the soldiers come from
    EXPECT_EQ(ball.damage, yeti.power);
    StepUntil([&] { return target.curHP < target.maxHP; }, 60);
    EXPECT_EQ(LifeLost(target), yeti.power);
}

TEST_F(BossSpecials, TheYetiDashesLeftAtFourTimesItsSpeedAndWalksBackAtTwice) {
    auto& yeti =
        MakeShownBoss<CUnitBoss3>("boss_3", kBossFloor, {.maxHP = kSturdy, .moveSpeed = 0.7f});
    Bystander(kBossFloor, 0);
    StepUntil([&] { return yeti.dashMode == CUnitBoss3::kRushingLeft; }, 250);
    float lowest = yeti.position.x;
    float previous = yeti.position.x;
    int frames = 0;
    while (yeti.dashMode != CUnitBoss3::kNoDash && frames < 300) {
        Step();
        ++frames;
        const float step = yeti.position.x - previous;
        if (yeti.dashMode == CUnitBoss3::kRushingLeft) {
            EXPECT_NEAR(step, -4 * 0.7f / 30, 1e-4f);
        }
        previous = yeti.position.x;
        lowest = std::min(lowest, yeti.position.x);
    }
    EXPECT_LT(lowest, -1.5f);
    EXPECT_GT(lowest, -1.5f - 4 * 0.7f / 30 - 1e-4f);
    EXPECT_GT(yeti.position.x, 1.5f);
    // About 2.9 units at 2.8 a second (the first step came with the start), 3.1 back at 1.4.
    EXPECT_NEAR(frames, 31 + 67, 3);
    const float rest = yeti.position.x;
    Step(30);
    EXPECT_FLOAT_EQ(yeti.position.x, rest);
}

TEST_F(BossSpecials, TheThunderBeastRegainsOnePercentEverySecond) {
    auto& beast = MakeShownBoss<CUnitBoss4>("boss_4", kBossFloor, {.maxHP = 1000});
    beast.SetDamage(Packet(500, 1));
    StepUntil([&] { return beast.curHP > 500; }, 40);
    EXPECT_EQ(beast.curHP, 510);
    Step(32);
    EXPECT_EQ(beast.curHP, 520);
    beast.curHP = 995;
    Step(32);
    EXPECT_EQ(beast.curHP, beast.maxHP);
}

// A random "Player" object is picked for every hit; only a unit of its floor is zapped.
TEST_F(BossSpecials, TheThunderBeastZapsTheLoneUnitOfItsFloorOnAboutOneHitInEleven) {
    auto& beast = MakeShownBoss<CUnitBoss4>("boss_4", kBossFloor, {.maxHP = 100000000});
    Line(kOtherFloor, 10);
    CUnitPlayer& lone = StandingSoldier(kBossFloor, -2.0f);
    constexpr int kHits = 2200;
    for (int i = 0; i < kHits; ++i) beast.SetDamage(Packet(1, 1));
    const int zaps = (LifeLost(lone) / kStrike).ToInt32();
    EXPECT_NEAR(zaps, kHits / 11, kHits / 11 / 4);
    EXPECT_EQ(ActiveClones("Prefabs/Eft/eftPrefab_hitElectricBall"), static_cast<size_t>(zaps));
}

TEST_F(BossSpecials, AHitReturnedByTheZappedUnitDoesNotZapAgain) {
    auto& beast = MakeShownBoss<CUnitBoss4>("boss_4", kBossFloor, {.maxHP = 100000000});
    CUnitPlayer& lone = StandingSoldier(kBossFloor, -2.0f);
    lone.damageData.from = &lone.Owner();  // as after its first attack: it returns damage
    CCommon::activeSkillCodeValue["all_damage_return"] = 100;
    beast.SetDamage(Packet(1, 1));
    EXPECT_EQ(LifeLost(lone), kStrike);
    EXPECT_EQ(LifeLost(beast), 1 + 2 * 10);  // the hit and the doubled return of the zap
}

TEST_F(BossSpecials, TheDragonsBreathLandsOnItsFloorFourAndAHalfSecondsLater) {
    MakeShownBoss<CUnitBoss5>("boss_5", kBossFloor);
    const std::vector<CUnitPlayer*> near = Line(kBossFloor, 3);
    CUnitPlayer& away = StandingSoldier(kOtherFloor, 0);
    StepUntil([&] { return ActiveClones("Prefabs/Eft/eftPrefab_dragonBreath") > 0; }, 250);
    Step(134);
    EXPECT_EQ(Struck(near), 0);
    Step(2);
    for (const CUnitPlayer* unit : near) EXPECT_EQ(LifeLost(*unit), kStrike);
    EXPECT_EQ(away.curHP, away.maxHP);
}

TEST_F(BossSpecials, ABreathOnItsWayWhenTheDragonFallsLandsNowhere) {
    auto& dragon = MakeShownBoss<CUnitBoss5>("boss_5", kBossFloor, {.maxHP = 5});
    const std::vector<CUnitPlayer*> near = Line(kBossFloor, 3);
    StepUntil([&] { return ActiveClones("Prefabs/Eft/eftPrefab_dragonBreath") > 0; }, 250);
    dragon.SetDamage(Packet(100, 1000));
    Step(5 * 30);
    EXPECT_EQ(Struck(near), 0);
}

TEST_F(BossSpecials, TheLichDrainsAtMostThreeUnitsAndHealsByExactlyTheDamageTheyTook) {
    auto& lich = MakeShownBoss<CUnitBoss6>("boss_6", kBossFloor, {.maxHP = kSturdy});
    lich.SetDamage(Packet(500000, 1));
    const Decimal wounded = lich.curHP;
    std::vector<CUnitPlayer*> near = Line(kBossFloor, 4);
    near.push_back(
        &StandingSoldier(kBossFloor, -0.3f, {.armor = 5, .maxHP = kSturdy}));  // takes less
    const std::string orb = "Prefabs/Eft/eftPrefab_lifeDrain";
    StepUntil([&] { return ActiveClones(orb) > 0; }, 120);
    EXPECT_EQ(ActiveClones(orb), 3u);
    EXPECT_EQ(Struck(near), 3);
    Decimal drained = 0;
    for (const CUnitPlayer* unit : near) drained += LifeLost(*unit);
    for (GameObject* object : ActiveCloneObjects(orb))
        EXPECT_EQ(object->RequireComponent<CLifeDrain>().targetObj.Get(), &lich.Owner());

    StepUntil([&] { return ActiveClones(orb) == 0; },
              85);  // the orbs are back before the next volley
    EXPECT_EQ(Struck(near), 3);
    EXPECT_EQ(lich.curHP, wounded + drained);
}

TEST_F(BossSpecials, TheLichsDeathFieldStrikesItsWholeFloorTwoSecondsAfterItIsLaid) {
    auto& lich = MakeShownBoss<CUnitBoss6>("boss_6", kBossFloor);
    lich.lifeDrainTime = -1000;  // no drains in between
    const std::vector<CUnitPlayer*> near = Line(kBossFloor, 4);
    CUnitPlayer& away = StandingSoldier(kOtherFloor, 0);
    const std::string field = "Prefabs/Eft/eftPrefab_deathField";
    const int frames = StepUntil([&] { return ActiveClones(field) > 0; }, 400);
    EXPECT_NEAR(frames, 10 * 30, 2);
    const Vec3 at = ActiveCloneObjects(field).front()->Position();
    EXPECT_FLOAT_EQ(at.x, 0);
    EXPECT_FLOAT_EQ(at.y, lich.Owner().Position().y + 1.2f);
    Step(59);
    EXPECT_EQ(Struck(near), 0);
    Step(2);
    for (const CUnitPlayer* unit : near) EXPECT_EQ(LifeLost(*unit), kStrike);
    EXPECT_EQ(away.curHP, away.maxHP);
}

// The fight mode ends beyond 2 and starts again within 5 on the next frame, so the timers of the
// fight run only every other frame; the roc, which leaves only beyond 5, keeps fighting.
TEST_F(BossSpecials, ABossWhoseNearestUnitIsThreeAwayFlickersInAndOutOfTheFight) {
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const int floor = 2 * n + 1;
        CUnitBoss& boss = MakeShownBoss("boss_" + std::to_string(n), floor);
        Bystander(floor, kBossX - 3);
        Step(2);
        int changes = 0;
        CUnitMonster::enumMode last = boss.mode;
        for (int i = 0; i < 10; ++i) {
            Step();
            changes += boss.mode != last ? 1 : 0;
            last = boss.mode;
        }
        EXPECT_EQ(changes, n == 1 ? 0 : 10);
    }
    auto& lich = MakeShownBoss<CUnitBoss6>("boss_6", 2);
    Bystander(2, kBossX - 3);
    lich.lifeDrainTime = 0;
    Step(60);
    EXPECT_NEAR(lich.lifeDrainTime, 1.0f, 0.05f);
}

}  // namespace
}  // namespace gs::test
