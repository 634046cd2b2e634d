// Monsters: elites, the difficulty and infinity-tower factors, idle wandering and the attack
// mode, the counter-strike, hero experience and the clear of the tower by the boss.
#include <gtest/gtest.h>

#include "battle/UnitTestWorld.h"
#include "engine/prefs/PlayerPrefs.h"

namespace gs::test {
namespace {

// Checks how monsters get their stats, move, fight back and pay out on death, by reading unit
// fields and the static progress in CCommon after each action. Stats, experience and the tower's
// clear are settled inside the SetLevel or SetDamage call, so those tests read the result at once,
// while movement, mode changes and coins need stepped frames. Difficulty, tower and infinity level
// must be set before MakeMonster, because they are multiplied in there. A monster notices soldiers
// through the per-floor index, so IndexPlayers has to run before the first step of a test about
// noticing.
class Monster : public UnitTestWorld {
  protected:
    // The tower index at which curInfinityLv takes part in the stat factor and rises with a boss
    // kill. With index 0 the infinity level is ignored.
    static constexpr int kInfinityTower = 6;
    const UnitStats table{.level = 4, .power = 40, .armor = 4, .maxHP = 120};

    // The monster taken from the pool again and set to the table's stats (a new elite roll).
    void Respawn(CUnitMonster& unit, Decimal maxHP = 120) const {
        // Switching the object off and on stands for the trip through the pool: activation puts
        // powerMulti back to 1, and the SetLevel that follows makes the new elite roll. The floor
        // is not set again, so the roll still goes by the floor given to MakeMonster.
        unit.Owner().SetActive(false);
        unit.Owner().SetActive(true);
        unit.SetLevel(table.level, table.power, table.armor, maxHP, 0.7f, 0.05f, Decimal(2));
    }

    // A hero unit in battle on the given floor, its record at the given level.
    CUnitPlayer& PlaceHero(int floor, int heroLevel) {
        // The saved record and the unit on the field are separate objects: the record gathers
        // experience, the unit fights. Both get the same level here, so level comparisons agree
        // whichever of the two is read.
        CPlayerHero& record = CCommon::GetCurHero();
        record.unitData.level = heroLevel;
        record.Setting();
        CUnitPlayer& hero = MakeSoldier(floor, {.level = heroLevel, .maxHP = 1000});
        hero.isHero = true;
        Battle().SetHero(&hero.Owner());
        return hero;
    }
};

// Two monsters are recycled 2000 times each, on either side of the limit. One in twenty gives 100
// expected elites, and the tolerance of 2000 / 50 = 40 accepts 60 to 140. The fixed seed makes the
// count repeat from run to run.
TEST_F(Monster, NoElitesUpToFloorTenAboutOneInTwentyAbove) {
    int lowElites = 0;
    int highElites = 0;
    constexpr int kSpawns = 2000;
    CUnitMonster& low = MakeMonster(10, 0);
    CUnitMonster& high = MakeMonster(11, 0);
    for (int i = 0; i < kSpawns; ++i) {
        Respawn(low);
        Respawn(high);
        lowElites += low.powerMulti > 1 ? 1 : 0;
        highElites += high.powerMulti > 1 ? 1 : 0;
    }
    EXPECT_EQ(lowElites, 0);
    EXPECT_NEAR(highElites, kSpawns / 20, kSpawns / 50);
}

TEST_F(Monster, AnEliteTriplesItsStatsButNotItsLevel) {
    CUnitMonster& unit = MakeMonster(11, 0);
    // Rolls until an elite comes up, about twenty tries on average. The loop can end only on floor
    // 11 or higher, since lower floors roll no elites.
    do {
        Respawn(unit);
    } while (unit.powerMulti == 1);
    EXPECT_EQ(unit.level, 4);
    EXPECT_EQ(unit.power, 120);
    EXPECT_EQ(unit.armor, 12);
    EXPECT_EQ(unit.maxHP, 360);
    EXPECT_EQ(unit.curHP, 360);
    EXPECT_FLOAT_EQ(unit.scale, 3);
    EXPECT_FLOAT_EQ(unit.powerMulti, CUnitMonster::kElitePowerMulti);

    // Taken from the pool again it starts as an ordinary monster.
    unit.Owner().SetActive(false);
    // Checked before SetLevel is called again, so the reset is proved to come from the activation
    // itself and not from a lucky roll.
    unit.Owner().SetActive(true);
    EXPECT_FLOAT_EQ(unit.powerMulti, 1);
}

TEST_F(Monster, DifficultyAndInfinityLevelMultiplyLevelAndStats) {
    struct Case {
        enumDifficulty difficulty;
        int tower;
        int infinityLevel;
        int factor;
    };
    // The rows of tower 0 carry infinity level 5 to show that it has no effect there: 1, 3 and 6
    // are the difficulty alone. In the infinity tower level 1 adds nothing to the 3 of normal,
    // while level 3 turns the 6 of hard into 6 x 9 = 54.
    const Case cases[] = {
        {enumDifficulty::easy, 0, 5, 1},
        {enumDifficulty::normal, 0, 5, 3},
        {enumDifficulty::hard, 0, 5, 6},
        {enumDifficulty::normal, kInfinityTower, 1, 3},
        {enumDifficulty::hard, kInfinityTower, 3, 54},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        CCommon::difficulty = c.difficulty;
        CCommon::curTowerIdx = c.tower;
        CCommon::curInfinityLv = c.infinityLevel;
        // Floor 3 rules out elites, whose tripled stats would spoil the exact products.
        CUnitMonster& unit = MakeMonster(3, 0, table);
        EXPECT_EQ(unit.level, 4 * c.factor);
        EXPECT_EQ(unit.power, 40 * c.factor);
        EXPECT_EQ(unit.armor, 4 * c.factor);
        EXPECT_EQ(unit.maxHP, 120 * c.factor);
        EXPECT_EQ(unit.curHP, unit.maxHP);
        EXPECT_FLOAT_EQ(unit.hpRate, 1);
    }
}

// No soldier is present, so the mode has to stay idle throughout. With pauses averaging 5.5 s and
// walks 0.3 s, about 20 walks and 6 s of walking are typical, well under the limit of 3600 / 8 =
// 450 frames, or 15 s.
TEST_F(Monster, WandersInShortWalksBetweenLongPauses) {
    CUnitMonster& unit = MakeMonster(1, 0, {.moveSpeed = 0.7f});
    int walkingFrames = 0;
    int walks = 0;
    bool wasWalking = false;
    bool facedLeft = false;
    bool facedRight = false;
    constexpr int kFrames = 30 * 120;
    for (int frame = 0; frame < kFrames; ++frame) {
        const float before = unit.position.x;
        Step(1);
        ASSERT_EQ(unit.mode, CUnitMonster::enumMode::idle);
        ASSERT_LE(std::abs(unit.position.x), CUnitMonster::kBodyBound);
        const bool walking = unit.position.x != before;
        walkingFrames += walking ? 1 : 0;
        // Counts a walk on the change from standing to walking, so a walk lasting several frames
        // counts once.
        walks += walking && !wasWalking ? 1 : 0;
        wasWalking = walking;
        facedLeft = facedLeft || unit.direction < 0;
        facedRight = facedRight || unit.direction > 0;
    }
    // A walk of 0.1-0.5 s after every pause of 3-8 s: 120 s hold 13 to 35 of them.
    EXPECT_GE(walks, 13);
    EXPECT_LE(walks, 35);
    EXPECT_LT(walkingFrames, kFrames / 8);
    EXPECT_TRUE(facedLeft && facedRight);
}

// The soldier has speed 0, so the distance changes only through SetPosition. One IndexPlayers call
// is enough for the whole test, because the index holds the units and their positions are read
// afresh in each check.
TEST_F(Monster, TurnsToTheFightWhenASoldierComesNearAndBackToIdle) {
    CUnitMonster& unit = MakeMonster(1, 1.5f, {.moveSpeed = 0.7f});
    CUnitPlayer& soldier = MakeSoldier(1, {.moveSpeed = 0});  // standing at the entry, 4.3 away
    IndexPlayers();
    Step(1);
    EXPECT_EQ(unit.mode, CUnitMonster::enumMode::idle);

    soldier.SetPosition({-0.4f, soldier.position.y, 0});  // now 1.9 away
    Step(1);
    EXPECT_EQ(unit.mode, CUnitMonster::enumMode::attack);
    // The step that switches the mode is kept apart from the step that is measured, so the
    // movement compared here belongs wholly to the attack mode.
    const float before = unit.position.x;
    Step(1);
    EXPECT_FLOAT_EQ(unit.direction, -1);  // odd floor: faces the incoming soldiers
    EXPECT_LT(unit.position.x, before);
    EXPECT_EQ(unit.Owner().LocalScale(), (Vec2{2, 2}));

    soldier.SetPosition({-2.8f, soldier.position.y, 0});
    Step(1);
    EXPECT_EQ(unit.mode, CUnitMonster::enumMode::idle);
}

// Uses the same 4.3 distance at which an ordinary monster stays idle, so the longer sight can come
// only from isBoss.
TEST_F(Monster, ABossNoticesFromFiveAwayAndDoesNotWander) {
    CUnitMonster& boss = MakeMonster(1, 1.5f, {.moveSpeed = 0.7f});
    boss.isBoss = true;
    CUnitPlayer& soldier = MakeSoldier(1, {.moveSpeed = 0});
    soldier.SetPosition({-2.8f, soldier.position.y, 0});
    IndexPlayers();
    Step(1);
    EXPECT_EQ(boss.mode, CUnitMonster::enumMode::attack);

    // The index is not rebuilt, so it still lists the soldier; being inactive is enough for the
    // boss to lose interest.
    soldier.Owner().SetActive(false);
    Step(1);
    EXPECT_EQ(boss.mode, CUnitMonster::enumMode::idle);
    const float x = boss.position.x;
    // Ten seconds is longer than the longest idle pause of 8 s, so a wandering monster would have
    // moved by now.
    Step(30 * 10);
    EXPECT_FLOAT_EQ(boss.position.x, x);
}

TEST_F(Monster, CounterStrikesThePlayerUnitThatHitIt) {
    CUnitMonster& unit = MakeMonster(1, 0, {.level = 2, .power = 30});
    CUnitPlayer& soldier = MakeSoldier(1, {.armor = 5, .maxHP = 1000});
    // Sends the message straight to the monster, with the soldier's object as the target, so no
    // contact or frame is needed. The monster's power of 30 at 75 % gives 22.5, and 1000 - 22.5 =
    // 977.5.
    CBehaviour::SendMessageTo(unit.Owner(), kSetDamageToPlayer, &soldier.Owner());
    EXPECT_EQ(soldier.curHP, Decimal::Parse("977.5"));  // armour 5 against level 2 passes 75 %
    EXPECT_FLOAT_EQ(soldier.hitReaction, CUnitBase::kHitReactionTime);
    EXPECT_EQ(unit.damageData.from, ObjectRef(unit.Owner()));
    EXPECT_FALSE(unit.damageData.hero);
}

TEST_F(Monster, HeroHitsHealTheOtherPlayerUnits) {
    // The value is a percentage of the hero's hit: 10 % of 80 heals 8, taking the soldier from 50
    // to 58. The hero is also below full life, which shows that it gets nothing itself.
    CCommon::activeSkillCodeValue["hero_hit_to_unit"] = 10;
    CUnitPlayer& hero = PlaceHero(1, 1);
    hero.curHP = 500;
    CUnitPlayer& soldier = MakeSoldier(1, {.maxHP = 100});
    soldier.curHP = 50;
    CUnitMonster& unit = MakeMonster(1, 0, {.maxHP = 1000});
    CDamageData hit = Packet(80);
    hit.hero = true;
    unit.SetDamage(hit);
    EXPECT_EQ(soldier.curHP, 58);
    EXPECT_EQ(hero.curHP, 500);
}

TEST_F(Monster, ExperienceFallsForMonstersBelowTheHero) {
    struct Case {
        int monsterLevel;
        int heroLevel;
        const char* expected;
    };
    // Each level below the hero costs 10 % of the monster's level, down to 1 %: 17 x 0.7 = 11.9,
    // 10 x 0.01 = 0.10 and 5 x 0.01 = 0.05.
    const Case cases[] = {
        {30, 20, "30"},    // above the hero: the full level
        {17, 20, "11.9"},  // 3 below: 70 %
        {10, 20, "0.10"},  // 10 below: the floor of 1 %
        {5, 40, "0.05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.monsterLevel);
        CUnitPlayer& hero = PlaceHero(1, c.heroLevel);
        (void)hero;
        CPlayerHero& record = CCommon::GetCurHero();
        // The record is shared by all the cases, so the experience is cleared each time. The huge
        // maxExp keeps a kill from raising the level, which would upset the amount compared.
        record.curExp = 0;
        record.maxExp = Decimal::Max;
        MakeMonster(1, 0, {.level = c.monsterLevel, .maxHP = 1}).SetDamage(Packet(10, 1000));
        EXPECT_EQ(record.curExp, Decimal::Parse(c.expected));
    }
}

TEST_F(Monster, ExperienceIsBoostedAndSharedWithTheOtherHeroes) {
    CUnitPlayer& hero = PlaceHero(1, 5);
    (void)hero;
    CPlayerHero& record = CCommon::GetCurHero();
    record.maxExp = Decimal::Max;
    ASSERT_GE(CCommon::hero.size(), 3u);
    CPlayerHero& owned = CCommon::hero[1];
    owned.unitData.level = 3;
    owned.maxExp = Decimal::Max;
    CPlayerHero& notOwned = CCommon::hero[2];
    // Level 0 marks a hero the player does not own, and such a hero is left out of the sharing.
    notOwned.unitData.level = 0;
    CCommon::boostExpTime = 60;
    CCommon::passiveSkillCodeValue["hero_expother"] = 5;  // shares 10 %

    MakeMonster(1, 0, {.level = 5, .maxHP = 1}).SetDamage(Packet(10, 1000));
    EXPECT_EQ(owned.curExp, 1);        // 5 x 2 x 10 %
    EXPECT_EQ(record.curExp, 1 + 10);  // its share and the kill
    EXPECT_EQ(notOwned.curExp, 0);
}

TEST_F(Monster, AKillThatFillsTheNeedLevelsTheHeroUp) {
    CUnitPlayer& hero = PlaceHero(1, 5);
    CPlayerHero& record = CCommon::GetCurHero();
    // One point short of the need. A monster of the hero's own level pays its full 5, so the kill
    // crosses the line. The life of 1 set next makes the refill on levelling up visible.
    record.curExp = record.maxExp - Decimal(1);
    hero.curHP = 1;
    MakeMonster(1, 0, {.level = 5, .maxHP = 1}).SetDamage(Packet(10, 1000));
    EXPECT_EQ(record.unitData.level, 6);
    EXPECT_EQ(hero.level, 6);
    EXPECT_EQ(hero.maxHP, record.unitData.maxHP);
    EXPECT_EQ(hero.curHP, hero.maxHP);
}

TEST_F(Monster, TheBossClearsTheTowerAndTheInfinityTowerRises) {
    CCommon::curTowerIdx = kInfinityTower;
    CCommon::curInfinityLv = 2;
    // The second boss is built at infinity level 3, where its 1 life is multiplied by 9, still
    // within reach of the packet of 10. A higher starting level may need a stronger packet.
    for (int kill = 0; kill < 2; ++kill) {
        CUnitMonster& boss = MakeMonster(1, 0, {.maxHP = 1});
        boss.isBoss = true;
        boss.SetDamage(Packet(10, 1000));
        EXPECT_TRUE(CCommon::isClear);
        // The delay is far shorter than a frame of 1/30 s, so the single step below is enough to
        // remove the body.
        EXPECT_FLOAT_EQ(boss.deadTime, 0.001f);
        Step(1);
        EXPECT_FALSE(boss.Owner().ActiveSelf());
    }
    EXPECT_EQ(CCommon::curInfinityLv, 4);
    EXPECT_EQ(PlayerPrefs::GetInt("INFINITY_LEVEL"), 4);
}

TEST_F(Monster, AnOrdinaryKillDoesNotClear) {
    CUnitMonster& unit = MakeMonster(1, 0, {.maxHP = 1});
    unit.SetDamage(Packet(10, 1000));
    EXPECT_TRUE(unit.IsDead());
    EXPECT_FALSE(CCommon::isClear);
    // An ordinary body stays for the full death time, unlike the boss's, which goes in the next
    // frame.
    EXPECT_FLOAT_EQ(unit.deadTime, CUnitBase::kDeathTime);
}

TEST_F(Monster, KillsPayTheirLevelsGoldOnceTheCoinsAreCollected) {
    struct Case {
        const char* name;
        int statue;
        float powerMulti;
        const char* expected;  // 11 x 4 + 16 = 60 base gold
    };
    const Case cases[] = {
        {"an ordinary monster", 0, 1, "60"},
        {"statue 7 adds 1 % a level", 10, 1, "66"},
        {"an elite pays five times", 0, 5, "300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCommon::curGold = 0;
        CCommon::shenxiang7LV = c.statue;
        CUnitMonster& unit = MakeMonster(1, 0, {.level = 4, .maxHP = 1});
        // Set by hand after the spawn, since floor 1 rolls no elites. The multiplier is read at
        // the kill, so 60 x 5 = 300 is paid although the level is still 4.
        unit.powerMulti = c.powerMulti;
        unit.SetDamage(Packet(10, 1000));
        Step(30 * 7);  // coins are collected 5 to 6 s after they drop
        EXPECT_EQ(CCommon::curGold, Decimal::Parse(c.expected));
        EXPECT_EQ(CCommon::curGem, 0);
    }
}

// The same object is made an elite first and recycled until it is ordinary. The gold must follow
// its present life: 11 x 4 + 16 = 60, where a multiplier left over would pay 300.
TEST_F(Monster, AnEliteOfAnEarlierLifePaysOrdinaryGold) {
    CUnitMonster& unit = MakeMonster(11, 0);
    do {
        Respawn(unit, 1);
    } while (unit.powerMulti == 1);
    do {
        Respawn(unit, 1);
    } while (unit.powerMulti != 1);
    unit.SetDamage(Packet(10, 1000));
    Step(30 * 7);
    EXPECT_EQ(CCommon::curGold, 60);
}

// The arguments are the floor, the place to measure from and the gap. One soldier is switched off
// only after the indexing, so that the list still holds it and the check itself has to pass it
// over.
TEST_F(Monster, NoticesPlayerUnitsOfTheLastIndexWithinTheGap) {
    CUnitPlayer& near = MakeSoldier(2);
    near.SetPosition({1, near.position.y, 0});
    CUnitPlayer& gone = MakeSoldier(2);
    gone.SetPosition({-1, gone.position.y, 0});
    IndexPlayers();
    gone.Owner().SetActive(false);

    EXPECT_TRUE(Battle().CheckClosetPlayerDist(2, 3, 2));  // exactly the gap away
    EXPECT_FALSE(Battle().CheckClosetPlayerDist(2, 3.01f, 2));
    EXPECT_FALSE(Battle().CheckClosetPlayerDist(2, -1, 0.5f));  // its only unit there is inactive
    EXPECT_FALSE(Battle().CheckClosetPlayerDist(3, 1, 5));      // no list for the floor
    near.SetPosition({2.5f, near.position.y, 0});               // measured where units are now
    EXPECT_TRUE(Battle().CheckClosetPlayerDist(2, 4.5f, 2));
}

}  // namespace
}  // namespace gs::test
