// The hero unit in a small world: its stat factors, the half knock-back, the god and evasion
// skills, the climb switch, the regeneration and its death with the cool-down by level and the
// revival artifact.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/CGameMode.h"
#include "battle/CUnitHero.h"
#include "battle/HeroTestHooks.h"
#include "battle/UnitTestWorld.h"

namespace gs::test {
namespace {

// Each test gets its own fixture, so the clock in `hooks` starts again at kStartTicks. The hooks
// are built before SetUp runs and destroyed after TearDown, which keeps the hand-moved clock in
// place for the whole life of the test.
class HeroUnit : public UnitTestWorld {
  protected:
    // A knight hero (table id 1, record 0) on `floor`, as the hero in battle.
    CUnitHero& MakeHero(int floor, const UnitStats& s = {}) {
        // Placed directly on the floor's walking line, because SetFloor below is given just the
        // number and the tests read positions right away.
        CUnitHero& hero =
            MakeUnit<CUnitHero>("Player", "Player", {0, CUnitPlayer::FloorLineY(floor), 0});
        hero.heroID = 1;
        hero.SetLevel(s.level, s.power, s.armor, s.maxHP, s.moveSpeed, s.criticalRate,
                      s.criticalDamage);
        hero.SetFloor(floor);
        // Registers the unit as the battle's current hero. The death test relies on this: it
        // expects HeroObject() to turn null once this unit falls.
        Battle().SetHero(&hero.Owner());
        return hero;
    }

    static void SetActive(const char* code, int value) {
        CCommon::activeSkillCodeValue[code] = Decimal(value);
    }
    static void SetPassive(const char* code, int value) {
        CCommon::passiveSkillCodeValue[code] = Decimal(value);
    }

    // One packet worth a hundred full lives, so a single hit is enough: a hero with 100 life takes
    // 10,000.
    void Kill(CUnitHero& hero) { hero.SetDamage(Packet(hero.maxHP * Decimal(100), 1)); }

    HeroTestHooks hooks;
};

TEST_F(HeroUnit, IsTheHeroFromItsFirstFrame) {
    // No Step is made here, so both values have to be in place before a frame has run.
    const CUnitHero& hero = MakeHero(1);
    EXPECT_TRUE(hero.isHero);
    EXPECT_EQ(hero.unitIdx, -1);
}

// Skill values are whole percentages. A bonus gives 1 + value / 100, so 50 becomes 1.5, while the
// damage-taken factor goes down, so 20 becomes 0.8.
TEST_F(HeroUnit, StatFactorsReadTheHeroAndSharedCodesButNotTheSoldiers) {
    struct Row {
        const char* code;
        int value;
        std::function<Decimal(const CUnitHero&)> factor;
        const char* expected;
    };
    const auto power = [](const CUnitHero& h) { return h.GetPowerValue(); };
    const auto armor = [](const CUnitHero& h) { return h.GetArmorValue(); };
    const auto life = [](const CUnitHero& h) { return h.GetHPValue(); };
    const auto attackSpeed = [](const CUnitHero& h) { return h.GetAtkSpeedValue(); };
    const auto damageTaken = [](const CUnitHero& h) { return h.GetDamageRate(); };
    // The speed factor is a float, unlike the others, and is converted so that one exact
    // comparison serves every row. The conversion has to yield 1.2 itself, not the longer binary
    // value nearest to it.
    const auto speed = [](const CUnitHero& h) { return Decimal::FromFloat(h.GetSpeedValue()); };
    // The last four rows use soldier codes and must leave the factor at 1. unit_damage is the
    // exception among the unit codes in this table: it does protect the hero.
    const std::vector<Row> rows = {
        {"hero_power", 50, power, "1.5"},         {"all_power", 20, power, "1.2"},
        {"hero_boost", 10, power, "1.1"},         {"all_boost", 10, armor, "1.1"},
        {"hero_boost", 10, life, "1.1"},          {"hero_armor", 30, armor, "1.3"},
        {"all_armor", 30, armor, "1.3"},          {"hero_atk_speed", 50, attackSpeed, "1.5"},
        {"hero_speed", 20, speed, "1.2"},         {"unit_damage", 20, damageTaken, "0.8"},
        {"unit_power", 50, power, "1"},           {"unit_boost", 50, life, "1"},
        {"unit_atk_speed", 50, attackSpeed, "1"}, {"unit_speed", 50, speed, "1"},
    };
    // One hero serves all the rows. The factors are worked out when they are asked for, so a unit
    // already standing in the world sees a skill that is set later.
    const CUnitHero& hero = MakeHero(1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        // Without this the codes of earlier rows would add up. The all_power row, for example,
        // would still contain the 50 of hero_power and miss its 1.2.
        CCommon::activeSkillCodeValue.clear();
        SetActive(row.code, row.value);
        EXPECT_EQ(row.factor(hero), Decimal::Parse(row.expected));
    }
}

TEST_F(HeroUnit, IsKnockedBackHalfAsFarAsASoldier) {
    CUnitHero& hero = MakeHero(1);
    CUnitPlayer& soldier = MakeSoldier(1);
    hero.SetPush(4);
    soldier.SetPush(4);
    EXPECT_FLOAT_EQ(hero.pushBack, 2);
    EXPECT_FLOAT_EQ(soldier.pushBack, 4);
    hero.pushRate = 3;  // a trap's push weakness still multiplies
    hero.SetPush(4);
    // A new push replaces the old one and does not add to it: 4 × 3 ÷ 2 = 6, where adding to the
    // earlier 2 would give 8.
    EXPECT_FLOAT_EQ(hero.pushBack, 6);
}

// unit_god covers the hero too, although the soldiers' power, boost, attack speed and move speed
// codes do not.
TEST_F(HeroUnit, GodSkillsIgnoreEveryHit) {
    for (const char* code : {"hero_god", "all_god", "unit_god"}) {
        SCOPED_TRACE(code);
        CCommon::activeSkillCodeValue.clear();
        SetActive(code, 1);
        CUnitHero& hero = MakeHero(1);
        hero.SetDamage(Packet(50));
        EXPECT_EQ(hero.curHP, Decimal(100));
    }
}

// The outcome is random, so the test counts over many hits and accepts a range instead of one
// exact number.
TEST_F(HeroUnit, EvasionTurnsAboutHalfTheHitsIntoHealsOfFullLife) {
    SetActive("hero_evasion_50", 5);
    CUnitHero& hero = MakeHero(1, {.maxHP = 1000});
    int evaded = 0;
    constexpr int kHits = 400;
    for (int i = 0; i < kHits; ++i) {
        // Half life makes the two outcomes easy to tell apart: an evaded hit ends at 1000 and a
        // normal one at 490. Starting from full life, an evasion would show no healing.
        hero.curHP = 500;
        hero.SetDamage(Packet(10));
        if (hero.curHP == hero.maxHP) {
            ++evaded;
        } else {
            ASSERT_EQ(hero.curHP, Decimal(490));
        }
    }
    // An even chance gives about 200 evasions in 400 hits with a standard deviation of 10. The
    // limits of 160 and 240 lie four deviations away, so a chance failure is very rare.
    EXPECT_GT(evaded, kHits * 2 / 5);
    EXPECT_LT(evaded, kHits * 3 / 5);
}

TEST_F(HeroUnit, TheArtifactDodgeIsForSoldiersOnly) {
    CCommon::betterArtifact1LV = 99;  // a soldier would dodge every hit
    CUnitHero& hero = MakeHero(1);
    hero.SetDamage(Packet(10));
    EXPECT_EQ(hero.curHP, Decimal(90));
}

TEST_F(HeroUnit, ClimbsAtTheEndOfItsFloorOnlyWhileTheSwitchIsOn) {
    // ReachedFloor returns a reference, so the progress can be set here. The round without
    // climbing has to come first, because the climbing round raises this value to 4.
    CGameMode::ReachedFloor() = 3;
    for (const bool climb : {false, true}) {
        SCOPED_TRACE(climb);
        HeroHudLink::heroUp = climb;
        CUnitHero& hero = MakeHero(3);
        // Close enough to the right end for two frames of walking to cross it.
        hero.position.x = 2.79f;
        Step(2);
        EXPECT_EQ(hero.curFloor, climb ? 4 : 3);
        EXPECT_EQ(CGameMode::ReachedFloor(), climb ? 4 : 3);
        // After a climb the hero stays at the right end and turns to walk left. Without one it
        // reappears at the left end of the same floor and goes on to the right.
        EXPECT_FLOAT_EQ(hero.direction, climb ? -1.0f : 1.0f);
        EXPECT_NEAR(hero.position.x, climb ? 2.772f : -2.772f, 0.1f);
        EXPECT_FLOAT_EQ(hero.position.y, CUnitPlayer::FloorLineY(hero.curFloor));
        // The x scale has the opposite sign of the walking direction, so a hero walking right is
        // drawn with a negative scale.
        EXPECT_FLOAT_EQ(hero.Owner().LocalScale().x, -hero.direction * hero.scale);
        // Takes this hero out, so that the next round moves just the new one.
        hero.Owner().SetActive(false);
    }
    EXPECT_EQ(Battle().curMaxFloor, 4);
}

TEST_F(HeroUnit, StandsInFrontOfTheSoldiers) {
    CUnitHero& hero = MakeHero(1);
    Step(1);
    EXPECT_FLOAT_EQ(hero.Owner().Position().z, CUnitHero::kDrawDepth);
}

TEST_F(HeroUnit, RegeneratesOnceASecondWithTheTimeHealSkill) {
    SetPassive("hero_timeheal", 2);
    CUnitHero& hero = MakeHero(1, {.maxHP = 1000});
    hero.curHP = 500;
    // At 30 frames a second this is 0.67 s, too early for the first heal. The next 20 frames reach
    // 1.33 s and bring one heal of 2 % of 1000, which is 20. After 70 frames, at 2.33 s, the
    // second has come.
    Step(20);
    EXPECT_EQ(hero.curHP, Decimal(500));
    Step(20);
    EXPECT_EQ(hero.curHP, Decimal(520));
    Step(30);
    EXPECT_EQ(hero.curHP, Decimal(540));
    CCommon::passiveSkillCodeValue.clear();
    // Another full second passes with the skill gone and adds nothing, so the skill is read again
    // while the hero lives.
    Step(30);
    EXPECT_EQ(hero.curHP, Decimal(540));
}

TEST_F(HeroUnit, DeathCoolTimeGrowsTenSecondsALevelAboveTenUpToAnHour) {
    struct Row {
        int level;
        int coolTimeSkill;
        float seconds;
    };
    // The time is (level - 10) × 10 seconds, at most 3600, less the skill's percentage. Level 30
    // gives 200 s and a skill of 50 halves it to 100. Level 370 is the first to reach the limit,
    // since 360 × 10 = 3600.
    for (const Row& row : std::vector<Row>{{1, 0, 0},
                                           {10, 0, 0},
                                           {11, 0, 10},
                                           {30, 50, 100},
                                           {370, 0, 3600},
                                           {5000, 0, 3600},
                                           {370, 50, 1800}}) {
        SCOPED_TRACE(row.level);
        SetPassive("hero_cooltime", row.coolTimeSkill);
        EXPECT_FLOAT_EQ(CUnitHero::DeathCoolTime(Decimal(row.level)), row.seconds);
    }
}

TEST_F(HeroUnit, AFallenHeroLeavesTheBattleAndWaitsOutItsCoolTime) {
    CPlayerHero& record = CCommon::hero[0];
    // The cool-down takes its level from the stored record, so the test sets it there and leaves
    // the unit's own level at its default.
    record.unitData.level = 11;
    // Counted before the hero is made. The equal count at the end shows that its arrival and death
    // together leave the number of soldiers unchanged.
    const int soldiers = Battle().unitCnt[0];
    CUnitHero& hero = MakeHero(1);
    Kill(hero);
    EXPECT_TRUE(hero.IsDead());
    EXPECT_EQ(Battle().HeroObject(), nullptr);
    // coolTime is the tick at which the hero may return, while coolTimeMax is the length of the
    // wait in seconds. Level 11 gives (11 - 10) × 10 = 10.
    EXPECT_EQ(record.coolTime, hooks.TicksIn(10));
    EXPECT_EQ(record.coolTimeMax, Decimal(10));
    EXPECT_FALSE(CCommon::CanUseByTicks(record.coolTime));
    EXPECT_EQ(Battle().unitCnt[0], soldiers);
    // A millisecond past the end, so the result does not hang on whether the exact tick already
    // counts as ready.
    hooks.AdvanceSeconds(10.001);
    EXPECT_TRUE(CCommon::CanUseByTicks(record.coolTime));
}

TEST_F(HeroUnit, AHeroOfLevelTenOrLessHasNoCoolTime) {
    CPlayerHero& record = CCommon::hero[0];
    record.unitData.level = 10;
    Kill(MakeHero(1));
    // A wait of nothing leaves a plain zero here, not the current tick.
    EXPECT_TRUE(record.coolTime.IsZero());
    EXPECT_TRUE(record.coolTimeMax.IsZero());
}

TEST_F(HeroUnit, TheRevivalArtifactSparesTheCoolTime) {
    CPlayerHero& record = CCommon::hero[0];
    record.unitData.level = 30;
    // A past but non-zero time lets the test tell a cool-down left alone from one that was
    // cleared.
    record.coolTime = hooks.TicksIn(-100);  // an earlier cool-down, long over
    const Decimal earlier = record.coolTime;
    SetPassive("hero_revival", 100);
    Kill(MakeHero(1));
    EXPECT_EQ(record.coolTime, earlier);
    EXPECT_TRUE(CCommon::CanUseByTicks(record.coolTime));
    // The length is written even when the wait is spared: (30 - 10) × 10 = 200.
    EXPECT_EQ(record.coolTimeMax, Decimal(200));
}

TEST_F(HeroUnit, ARevivalChanceOfNothingNeverSpares) {
    CPlayerHero& record = CCommon::hero[0];
    record.unitData.level = 11;
    for (int life = 0; life < 50; ++life) {
        // Cleared before every death. Otherwise the time left by the first one would hide a later
        // death that was spared.
        record.coolTime = 0;
        Kill(MakeHero(1));
        ASSERT_FALSE(record.coolTime.IsZero());
    }
}

}  // namespace
}  // namespace gs::test
