// Traps: what each kind of trap does to the units standing in it and when (once a second while
// someone is inside, only in the active phase of a periodic trap), the difficulty's scaling of the
// damage, the hero alone touched under "unit_ignore_trap", and the shipped templates.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "battle/BossTrapTestWorld.h"
#include "data/CDataBase.h"

namespace gs::test {
namespace {

constexpr int kTrapFloor = 5;
const Decimal kTrapLevel = 10;  // power 100

class Traps : public BossTrapTestWorld {
  protected:
    using Settings = std::function<void(CTrap&)>;

    CTrap& Trap(const Settings& settings) { return MakeTrap(kTrapFloor, 0, kTrapLevel, settings); }
    // A sturdy, unarmoured soldier standing in the trap (at x on the trap's floor).
    CUnitPlayer& Inside(float x = 0) { return StandingSoldier(kTrapFloor, x); }
    static Decimal LifeLost(const CUnitBase& unit) { return unit.maxHP - unit.curHP; }

    // The active effect made from the template that is attached to the unit, or nullptr.
    static GameObject* AttachedEffect(const CUnitBase& unit, const std::string& path) {
        const std::string name = Resources::Load(path)->Name() + "(Clone)";
        for (GameObject* child : unit.Owner().Children()) {
            if (child->ActiveSelf() && child->Name() == name) return child;
        }
        return nullptr;
    }
};

// The first tick comes in the frame after a unit steps in (the contact, then the tick).
TEST_F(Traps, EachKindOfTrapDoesItsOwnThingAtTheFirstTick) {
    struct Case {
        const char* kind;
        Settings settings;
        std::function<void(const CUnitPlayer&)> expect;
    };
    const Case cases[] = {
        {"damage at once", [](CTrap& t) { t.dotDamageRate = 0.5f; },
         [](const CUnitPlayer& u) { EXPECT_EQ(LifeLost(u), 50); }},
        {"burn over time",
         [](CTrap& t) {
             t.dotDamageRate = 0.5f;
             t.dotDamageTime = 3;
         },
         [](const CUnitPlayer& u) {
             EXPECT_EQ(LifeLost(u), 0);  // the unit's own once-a-second task deals it
             EXPECT_FLOAT_EQ(u.dotDamageTime, 3);
             EXPECT_EQ(u.dotDamageData.damage, 50);
             EXPECT_EQ(u.dotDamageData.level, kTrapLevel);
             EXPECT_FALSE(u.dotDamageData.push);
             EXPECT_NE(AttachedEffect(u, "Prefabs/Eft/eftPrefab_trap_burn"), nullptr);
         }},
        {"slow", [](CTrap& t) { t.speedRate = 0.4f; },
         [](const CUnitPlayer& u) {
             EXPECT_FLOAT_EQ(u.speedRate, 0.4f);
             EXPECT_EQ(LifeLost(u), 0);
         }},
        {"push weakness", [](CTrap& t) { t.pushRate = 2; },
         [](const CUnitPlayer& u) { EXPECT_FLOAT_EQ(u.pushRate, 2); }},
        {"curse", [](CTrap& t) { t.curseTime = 3; },
         [](const CUnitPlayer& u) {
             EXPECT_NEAR(u.curseTime, 3, 0.04f);
             const GameObject* effect = AttachedEffect(u, "Eft/eftPrefab_curse");
             ASSERT_NE(effect, nullptr);
             EXPECT_EQ(effect->LocalPosition(), (Vec3{0, 0.2f, 0}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CTrap& trap = Trap(c.settings);
        CUnitPlayer& unit = Inside();
        Step();
        EXPECT_EQ(trap.damageTarget.size(), 1u);
        Step();
        c.expect(unit);
        EXPECT_NEAR(trap.delay, 1, 1e-6f);
        unit.Owner().SetActive(false);
        GetWorld().Destroy(trap.Owner());
        Step();
    }
}

TEST_F(Traps, ItTicksOnceASecondWhileUnitsAreInsideAndWaitsWhenNoneIs) {
    CTrap& trap = Trap([](CTrap& t) { t.dotDamageRate = 0.5f; });
    CUnitPlayer& first = Inside(-0.2f);
    CUnitPlayer& second = Inside(0.2f);
    Step(2 + 3 * 30 + 5);  // ticks at 0, 1, 2 and 3 s
    EXPECT_EQ(LifeLost(first), 4 * 50);
    EXPECT_EQ(LifeLost(second), 4 * 50);
    EXPECT_EQ(trap.damageTarget.front().Get(), &first.Owner());  // in order of entry

    first.position.x = second.position.x = -2.5f;  // both step out
    Step(10);
    EXPECT_TRUE(trap.damageTarget.empty());
    const float waiting = trap.delay;
    Step(60);
    EXPECT_FLOAT_EQ(trap.delay, waiting);
    EXPECT_EQ(LifeLost(first), 4 * 50);
}

TEST_F(Traps, ABurnKeepsRestartingWhileTheUnitStaysInside) {
    Trap([](CTrap& t) {
        t.dotDamageRate = 0.5f;
        t.dotDamageTime = 3;
    });
    CUnitPlayer& unit = Inside();
    Step(2 + 5 * 30);
    EXPECT_GT(unit.dotDamageTime, 1);                    // restarted at every tick
    EXPECT_NEAR(LifeLost(unit).ToDouble(), 5 * 50, 50);  // about one burn a second
    unit.position.x = -2.5f;
    Step(5 * 30);
    EXPECT_EQ(unit.dotDamageTime, 0);  // three more seconds of burning, then nothing
}

// A new periodic trap is active for one frame, then quiet for effectDelay, then active for
// effectTime; a unit entering in the quiet phase is tracked but gets nothing until it ends.
TEST_F(Traps, APeriodicTrapDoesNothingInItsQuietPhase) {
    CTrap& trap = Trap([](CTrap& t) {
        t.dotDamageRate = 0.5f;
        t.effectDelay = 2;
        t.effectTime = 1.5f;
    });
    Step();
    EXPECT_TRUE(trap.IsActive());
    Step();
    EXPECT_FALSE(trap.IsActive());
    CUnitPlayer& unit = Inside();
    Step(5);
    EXPECT_EQ(trap.damageTarget.size(), 1u);
    int frames = 7;
    while (LifeLost(unit) == 0 && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 2 * 30 + 1, 2);
    EXPECT_TRUE(trap.IsActive());
    Step(40);  // a second tick in the active phase of 1.5 s
    EXPECT_EQ(LifeLost(unit), 2 * 50);
    EXPECT_TRUE(trap.IsActive());
    Step(30);  // quiet again
    EXPECT_FALSE(trap.IsActive());
    EXPECT_EQ(LifeLost(unit), 2 * 50);
}

TEST_F(Traps, AFloorDropSendsTheUnitDownToTheEntryOfTheLowerFloorAndOutOfTheTrap) {
    CTrap& trap = Trap([](CTrap& t) { t.floorDown = 1; });
    CUnitPlayer& unit = Inside();
    StepUntil([&] { return unit.curFloor != kTrapFloor; }, 20 * 30);
    EXPECT_EQ(unit.curFloor, kTrapFloor - 1);
    EXPECT_FLOAT_EQ(unit.position.x, CUnitPlayer::kEndLine);  // even floors are walked leftwards
    Step();
    EXPECT_TRUE(trap.damageTarget.empty());
    EXPECT_EQ(ActiveClones("Prefabs/Eft/eftPrefab_trap_4_warp"), 1u);
}

TEST_F(Traps, TheDropRollSucceedsFourTimesInFive) {
    CTrap& trap = Trap([](CTrap& t) { t.floorDown = 1; });
    int drops = 0;
    constexpr int kUnits = 400;
    for (int i = 0; i < kUnits; ++i) {
        CUnitPlayer& unit = Inside();
        Step(2);
        drops += unit.curFloor == kTrapFloor - 1 ? 1 : 0;
        unit.Owner().SetActive(false);
        trap.delay = 0;
    }
    EXPECT_NEAR(drops, kUnits * 4 / 5, kUnits / 20);
}

TEST_F(Traps, TheDifficultyMultipliesTheDamageRate) {
    struct Case {
        enumDifficulty difficulty;
        float factor;
    };
    for (const Case c : {Case{enumDifficulty::easy, 1}, Case{enumDifficulty::normal, 3},
                         Case{enumDifficulty::hard, 6}}) {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        CCommon::difficulty = c.difficulty;
        GameObject& shipped = Resources::Load("Prefabs/BG/Trap/trap0")->Instantiate(GetWorld());
        EXPECT_FLOAT_EQ(shipped.RequireComponent<CTrap>().dotDamageRate, 0.3f * c.factor);
        CTrap& trap = MakeTrap(kTrapFloor + 2 * static_cast<int>(c.difficulty), 0, kTrapLevel,
                               [](CTrap& t) { t.dotDamageRate = 0.5f; });
        CUnitPlayer& unit = StandingSoldier(kTrapFloor + 2 * static_cast<int>(c.difficulty), 0);
        Step(2);
        EXPECT_EQ(LifeLost(unit), Decimal::FromFloat(50 * c.factor))
            << trap.power;  // on hard 3 x power
    }
}

TEST_F(Traps, UnderIgnoreTrapsSoldiersWalkThroughAndOnlyTheHeroIsTouched) {
    CCommon::activeSkillCodeValue["unit_ignore_trap"] = 1;
    Trap([](CTrap& t) {
        t.dotDamageRate = 0.5f;
        t.speedRate = 0.5f;
        t.curseTime = 2;
    });
    CUnitPlayer& soldier = Inside(-0.2f);
    CUnitPlayer& hero = Inside(0.2f);
    hero.isHero = true;
    Battle().SetHero(&hero.Owner());
    Step(2);
    EXPECT_EQ(LifeLost(soldier), 0);
    EXPECT_EQ(soldier.speedRate, 1);
    EXPECT_EQ(soldier.curseTime, 0);
    EXPECT_EQ(LifeLost(hero), 50);
    EXPECT_EQ(hero.speedRate, 0.5f);
    EXPECT_GT(hero.curseTime, 0);

    // Once the skill ends the soldier is touched too; the hero, cursed, takes half.
    CCommon::activeSkillCodeValue["unit_ignore_trap"] = 0;
    Step(32);
    EXPECT_EQ(LifeLost(soldier), 50);
    EXPECT_EQ(LifeLost(hero), 50 + 25);
}

TEST_F(Traps, OnlyPlayerUnitsAreTrackedAndATrapCannotBeHurt) {
    CTrap& trap = Trap([](CTrap& t) { t.dotDamageRate = 0.5f; });
    GameObject& stray = GetWorld().CreateObject("stray");
    stray.SetLayer(PhysicsLayers::Game().IndexOf("Player"));
    stray.SetPosition({0, CUnitPlayer::FloorLineY(kTrapFloor), 0});
    BoxCollider2D& box = stray.AddComponent<BoxCollider2D>();
    box.isTrigger = true;
    Step(2);
    EXPECT_TRUE(trap.damageTarget.empty());
    EXPECT_TRUE(trap.Owner().SendMessage(kSetDamage, Packet(1000)));
    EXPECT_TRUE(trap.Owner().SendMessage(kSetDamageToPlayer, &stray));
}

// Each tower names a trap; between them the shipped traps do every kind of thing a trap can do.
TEST_F(Traps, TheShippedTrapsCoverEveryKindOfEffect) {
    std::set<std::string> kinds;
    for (const CTowerData& tower : CDataBase::tower()) {
        SCOPED_TRACE(tower.trapPrefabName);
        GameObject& object =
            Resources::Load("Prefabs/BG/Trap/" + tower.trapPrefabName)->Instantiate(GetWorld());
        const CTrap* trap = object.GetComponent<CTrap>();
        ASSERT_NE(trap, nullptr);
        if (trap->dotDamageRate > 0) kinds.insert(trap->dotDamageTime > 0 ? "burn" : "damage");
        if (trap->speedRate != 1) kinds.insert("slow");
        if (trap->pushRate != 1) kinds.insert("push");
        if (trap->floorDown > 0) kinds.insert("drop");
        if (trap->curseTime > 0) kinds.insert("curse");
        if (trap->effectDelay > 0) kinds.insert("periodic");
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"burn", "curse", "damage", "drop", "periodic", "push",
                                            "slow"}));
}

}  // namespace
}  // namespace gs::test
