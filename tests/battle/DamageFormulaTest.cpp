// The one damage formula: defence against the attacker's level, the minimum hit, curse,
// critical hits, the cap of lastDamage and the soldiers' damage share.
#include <gtest/gtest.h>

#include <iterator>
#include <random>

#include "battle/UnitTestWorld.h"

namespace gs::test {
namespace {

// Hits single units with packets built by the fixture and compares lastDamage and the life left
// with figures worked out by hand.
class DamageFormula : public UnitTestWorld {
  protected:
    // Each call makes a new unit, so a hit or curse from one table row can't leak into the next.
    // Level, power and speed play no part in the expected figures; armour and life do.
    CUnitBase& Target(Decimal armor, Decimal maxHP = 1000) {
        CUnitBase& unit = MakeUnit<CUnitBase>("Monster", "Monster", {0, 0, 0});
        unit.SetLevel(1, 1, armor, maxHP, 1, 0, Decimal(2));
        return unit;
    }
};

// One row of the table. `expected` is checked twice, as lastDamage and as the life lost, so it
// must stay below the 1000 life of the target.
struct FormulaCase {
    const char* name;
    Decimal armor;
    Decimal attackerLevel;
    Decimal damage;
    float curse;
    Decimal expected;
};

TEST_F(DamageFormula, DefenceMinimumAndCurse) {
    const Decimal half = Decimal::Parse("0.5");
    // The rows fit a share of 1 - armour / (10 x level), held at 0.05 or more: armour 5 passes 0.5
    // at level 1 and 0.95 at level 10. A curse of 3 halves the result after that minimum, so 100 x
    // 0.05 = 5 becomes 2.5.
    const FormulaCase cases[] = {
        {"no armour lets everything pass", 0, 1, 100, 0, 100},
        {"armour 5 against level 1 halves", 5, 1, 100, 0, 50},
        {"armour 10 against level 1 leaves the minimum", 10, 1, 100, 0, 5},
        {"more armour than the level covers still leaves 5 %", 40, 1, 100, 0, 5},
        {"a high level pierces armour", 5, 10, 100, 0, 95},
        {"below one point deals one", 5, 1, 1, 0, 1},
        {"a raw half point deals one", 0, 1, half, 0, 1},
        {"a curse halves the share that passes", 5, 1, 100, 3, 25},
        {"a curse on the minimum", 10, 1, 100, 3, Decimal::Parse("2.5")},
    };
    for (const FormulaCase& c : cases) {
        SCOPED_TRACE(c.name);
        CUnitBase& unit = Target(c.armor);
        // The curse has to be on the unit before the hit, because SetDamage works out the damage
        // at once.
        unit.Curse(c.curse);
        unit.SetDamage(Packet(c.damage, c.attackerLevel));
        EXPECT_EQ(unit.lastDamage, c.expected);
        EXPECT_EQ(unit.curHP, Decimal(1000) - c.expected);
        EXPECT_FLOAT_EQ(unit.hpRate, (unit.curHP / Decimal(1000)).ToFloat());
    }
}

TEST_F(DamageFormula, CriticalMultipliesAfterTheMinimum) {
    CUnitBase& unit = Target(0);
    // The order shows in the number: 0.5 is first raised to 1 and then multiplied to 1.5.
    // Multiplying first would give 0.75, which the minimum would turn into 1.
    CDamageData packet = Packet(Decimal::Parse("0.5"));
    packet.criticalRate = 1;
    packet.criticalDamage = Decimal::Parse("1.5");
    unit.SetDamage(packet);
    EXPECT_EQ(unit.lastDamage, Decimal::Parse("1.5"));

    packet.damage = 40;
    packet.criticalDamage = 3;
    unit.SetDamage(packet);
    EXPECT_EQ(unit.lastDamage, 120);
}

TEST_F(DamageFormula, CriticalChanceFollowsTheRate) {
    // The huge life keeps 4000 hits from using the unit up. Without armour a hit is 10 or, when
    // critical, 20, so lastDamage alone tells the two apart.
    CUnitBase& unit = Target(0, Decimal::Max);
    CDamageData packet = Packet(10);
    packet.criticalRate = 0.25f;
    packet.criticalDamage = 2;
    int criticals = 0;
    constexpr int kHits = 4000;
    for (int i = 0; i < kHits; ++i) {
        unit.SetDamage(packet);
        if (unit.lastDamage == 20) ++criticals;
    }
    // 1000 criticals are expected, with 100 either way allowed. The standard deviation is about
    // 27, so the margin is wide for chance but still catches a wrong rate.
    EXPECT_NEAR(criticals, kHits / 4, kHits / 40);
}

TEST_F(DamageFormula, LastDamageIsCappedAtMaxHP) {
    CUnitBase& unit = Target(0, 10);
    unit.SetDamage(Packet(100));
    EXPECT_EQ(unit.lastDamage, 10);
    // Just the reported damage is capped; the life takes the full hit and goes below zero, 10 -
    // 100 = -90.
    EXPECT_EQ(unit.curHP, -90);
    EXPECT_TRUE(unit.IsDead());
}

TEST_F(DamageFormula, ALevelZeroPacketMeetsFullDefenceInsteadOfFailing) {
    CUnitBase& armoured = Target(3);
    // At level 0 armour 3 falls to the minimum share, while a unit without armour still lets the
    // whole hit pass.
    EXPECT_EQ(armoured.GetDefenseRate(Packet(100, 0)), Decimal::Parse("0.05"));
    CUnitBase& bare = Target(0);
    EXPECT_EQ(bare.GetDefenseRate(Packet(100, 0)), 1);
}

TEST_F(DamageFormula, SoldiersTakeTheirDamageShareAndArmourBoosts) {
    CUnitPlayer& soldier = MakeSoldier(1, {.armor = 5, .maxHP = 1000});
    CCommon::activeSkillCodeValue["unit_damage"] = 20;
    soldier.SetDamage(Packet(100));
    EXPECT_EQ(soldier.lastDamage, 40);  // 100 x 0.5 defence x 0.8 share

    // The share goes back to 0 so that the second hit measures the armour boost alone: 100 x 0.2 =
    // 20, where a share of 20 would make it 16.
    CCommon::activeSkillCodeValue["unit_damage"] = 0;
    CCommon::activeSkillCodeValue["all_armor"] = 60;  // armour 5 x 1.6 = 8 of 10
    soldier.SetDamage(Packet(100));
    EXPECT_EQ(soldier.lastDamage, 20);
}

// The defence rate is kept from the last hit while its inputs stay the same; it must always be
// exactly (value and scale) what the formula gives for the current armour, boost and level.
TEST_F(DamageFormula, RememberedDefenceRateIsAlwaysTheFormulas) {
    CUnitPlayer& soldier = MakeSoldier(1, {.armor = 5, .maxHP = 1000});
    // The tables hold equal numbers of different scale, such as 5 and 5.0. A kept rate matched by
    // value alone could come back with the wrong scale, which IsIdentical would notice.
    const Decimal armours[] = {0, 5, Decimal::Parse("5.0"), Decimal::Parse("12.25"), 1000000};
    const Decimal levels[] = {0, 1, Decimal::Parse("1.0"), 3, Decimal::Parse("7.5"), 1000};
    const Decimal boosts[] = {0, 20, Decimal::Parse("60.0")};
    // A fixed seed and the raw generator output give the same sequence of steps on each run and
    // each standard library, so a failing step number can be replayed.
    std::mt19937 pick(7);
    const auto any = [&pick](const auto& table) { return table[pick() % std::size(table)]; };
    for (int step = 0; step < 3000; ++step) {
        switch (pick() % 4) {
            case 0:
                soldier.armor = any(armours);
                break;
            case 1:
                CCommon::activeSkillCodeValue["all_armor"] = any(boosts);
                break;
            case 2:
                // Clearing removes the boost's entry altogether, which is a different state from a
                // stored boost of 0.
                CCommon::activeSkillCodeValue.clear();
                break;
            // One draw in four leaves armour and boost alone, so steps that repeat the last inputs
            // occur too.
            default:
                break;
        }
        const CDamageData packet = Packet(100, any(levels));
        const Decimal expected =
            CUnitBase::DefenseRateOf(soldier.armor, soldier.GetArmorValue(), packet.level);
        const Decimal rate = soldier.GetDefenseRate(packet);
        ASSERT_TRUE(rate.IsIdentical(expected))
            << "step " << step << ": " << rate << " for " << expected;
    }
}

}  // namespace
}  // namespace gs::test
