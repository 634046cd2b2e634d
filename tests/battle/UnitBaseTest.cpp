// The unit base over frames: knock-back and hit stun, the death animation and deactivation,
// reuse from the pool, the trap effects, heals and damage over time.
#include <gtest/gtest.h>

#include "battle/UnitTestWorld.h"

namespace gs::test {
namespace {

// A unit that records its death hooks.
class CountingUnit : public CUnitBase {
  public:
    // Both hooks run on each call without calling the base, so a value above 1 means the unit died
    // or was deactivated twice.
    int died = 0;
    int deactivated = 0;
    void DoWhenDie() override { ++died; }
    void DoWhenDeactive() override { ++deactivated; }
};

// Helpers for a plain unit whose collider and sprite show the visible side of a death. Both
// lookups require the component, so a unit without it fails there.
class UnitBase : public UnitTestWorld {
  protected:
    // The unit stands at x 0.5, which the drift checks below measure from. The fourth argument of
    // SetLevel is the maximum life, so a test picks a low value for a lethal hit and a high one to
    // survive many.
    CountingUnit& Unit(Decimal maxHP = 100) {
        CountingUnit& unit = MakeUnit<CountingUnit>("Monster", "Monster", {0.5f, 0, 0});
        unit.SetLevel(1, 1, 0, maxHP, 1, 0, Decimal(2));
        return unit;
    }
    static BoxCollider2D& Box(CUnitBase& unit) {
        return unit.Owner().RequireComponent<BoxCollider2D>();
    }
    static SpriteRenderer& Sprite(CUnitBase& unit) {
        return unit.Owner().RequireComponent<SpriteRenderer>();
    }
};

TEST_F(UnitBase, APushingHitStunsAndKnocksBackAgainstTheFacing) {
    CountingUnit& unit = Unit();
    unit.direction = 1;
    // One point of damage out of 100 keeps the unit alive, so only the push flag of the packet is
    // at work here.
    unit.SetDamage(Packet(1, 1, true));
    EXPECT_FLOAT_EQ(unit.hitReaction, CUnitBase::kHitReactionTime);
    EXPECT_FLOAT_EQ(unit.pushBack, 4);

    // The exact distance is 4 x 4 / (2 x 8) = 1 unit, towards negative x because the unit faces
    // right. Moving in 1/30 s frames shifts that by up to about 0.07, hence the tolerance.
    Step(30);
    // Speed 4 falling by 8 per second: half a second of drift, about one world unit back.
    EXPECT_NEAR(unit.position.x, 0.5f - 1.0f, 0.15f);
    // The last frame's subtraction may carry a timer below zero, so spent means zero or less.
    EXPECT_LE(unit.pushBack, 0);
    EXPECT_LE(unit.hitReaction, 0);
}

TEST_F(UnitBase, PushWeaknessScalesTheKnockBackForOneSecond) {
    CountingUnit& unit = Unit();
    unit.SetPushRate(2);
    unit.SetDamage(Packet(1, 1, true));
    EXPECT_FLOAT_EQ(unit.pushBack, 8);
    // 31 frames are just over a second: the rate has run out, and the push of 8, losing 8 per
    // second, is spent too.
    Step(31);
    EXPECT_FLOAT_EQ(unit.pushRate, 1);
    unit.SetDamage(Packet(1, 1, true));
    EXPECT_FLOAT_EQ(unit.pushBack, 4);
}

TEST_F(UnitBase, BulletHitsNeverPush) {
    CountingUnit& unit = Unit();
    // The packet is a named variable so that its push flag can be read again after the call.
    CDamageData packet = Packet(5, 1, true);
    unit.SetDamageByBullet(packet);
    EXPECT_EQ(unit.lastDamage, 5);
    EXPECT_FLOAT_EQ(unit.pushBack, 0);
    EXPECT_FLOAT_EQ(unit.hitReaction, 0);
    EXPECT_TRUE(packet.push);  // the sender's packet is left as it was
}

TEST_F(UnitBase, ALethalHitPlaysTheDeathOnceAndDeactivates) {
    CountingUnit& unit = Unit(10);
    unit.direction = 1;
    const float floorY = unit.position.y;
    unit.SetDamage(Packet(50));
    EXPECT_TRUE(unit.IsDead());
    // The death hook runs inside SetDamage itself, before any frame has passed.
    EXPECT_EQ(unit.died, 1);
    EXPECT_EQ(Sprite(unit).color, (Color{0.5f, 0.5f, 0.5f, 1}));

    unit.SetDamage(Packet(50));  // hits on the dead are ignored
    unit.Heal(1000);             // a healed body still finishes its death ...
    unit.SetDamage(Packet(50));  // ... and cannot die a second time
    EXPECT_EQ(unit.died, 1);

    // The hit alone leaves the collider on; the rest of the death is driven by frames.
    EXPECT_TRUE(Box(unit).Enabled());
    Step(1);
    EXPECT_FALSE(Box(unit).Enabled());  // switched off after 0.033 s, in the first frame

    bool roseAboveFloor = false;
    // With the frame above this makes 23 frames, or 0.77 s, just short of the 0.8 s death. The two
    // frames after the loop bring it to 0.83 s.
    for (int frame = 0; frame < 22; ++frame) {
        Step(1);
        roseAboveFloor = roseAboveFloor || unit.position.y > floorY;
        EXPECT_GE(unit.position.y, floorY);
    }
    EXPECT_TRUE(roseAboveFloor);
    EXPECT_LT(unit.position.x, 0.5f);  // flew backwards
    EXPECT_TRUE(unit.Owner().ActiveSelf());
    Step(2);
    EXPECT_FALSE(unit.Owner().ActiveSelf());  // 0.8 s after the hit
    EXPECT_EQ(unit.deactivated, 1);
}

TEST_F(UnitBase, TheDeathWaitsWhileTheGameIsFrozen) {
    CountingUnit& unit = Unit(10);
    unit.SetDamage(Packet(50));
    // The hit lands before the freeze, so the death has begun and its countdown must stay at the
    // full value.
    GetWorld().Time().SetTimeScale(0);
    Step(60);
    EXPECT_TRUE(unit.Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(unit.deadTime, CUnitBase::kDeathTime);
}

TEST_F(UnitBase, ReactivationResetsTheLifeButKeepsTimedEffects) {
    CountingUnit& unit = Unit(10);
    unit.Curse(5);
    unit.SetSpeedRate(0.5f);
    unit.SetDamage(Packet(50));
    // One second covers the 0.8 s death but uses up only part of the 5 s curse.
    Step(30);
    ASSERT_FALSE(unit.Owner().ActiveSelf());

    // The object is moved before it is activated, and the unit must take its position from there,
    // not from where its body flew.
    unit.Owner().SetPosition({1.5f, 2, 0});
    unit.Owner().SetActive(true);
    EXPECT_FALSE(unit.IsDead());
    EXPECT_TRUE(Box(unit).Enabled());
    EXPECT_EQ(Sprite(unit).color, Color{});
    EXPECT_EQ(unit.position, (Vec3{1.5f, 2, 0}));
    EXPECT_GT(unit.GetCurseTime(), 0);
    // The recorded damage is the 10 life the unit had, not the 50 in the packet, and reactivation
    // keeps it.
    EXPECT_EQ(unit.lastDamage, 10);
}

TEST_F(UnitBase, SummonDismissalIsAShortDeath) {
    CountingUnit& unit = Unit();
    unit.SummonDie();
    EXPECT_FLOAT_EQ(unit.deadTime, CUnitBase::kSummonDeathTime);
    EXPECT_EQ(unit.died, 1);
    // Three frames are 0.1 s, far less than an ordinary death takes, yet both hooks still run
    // once.
    Step(3);
    EXPECT_FALSE(unit.Owner().ActiveSelf());
    EXPECT_EQ(unit.deactivated, 1);
}

TEST_F(UnitBase, TrapRatesAndCurseRunOut) {
    CountingUnit& unit = Unit();
    unit.SetSpeedRate(0.4f);
    unit.Curse(0.5f);
    // After half a second the curse is over, give or take rounding, while the speed rate, which
    // lasts one second, still holds. Frame 31 is past that second.
    Step(15);
    EXPECT_FLOAT_EQ(unit.speedRate, 0.4f);
    EXPECT_LE(unit.GetCurseTime(), 0.01f);
    Step(16);
    EXPECT_FLOAT_EQ(unit.speedRate, 1);
}

TEST_F(UnitBase, FloorDownMovesTheUnitDown) {
    CUnitPlayer& soldier = MakeSoldier(7);
    soldier.FloorDown(2);
    EXPECT_EQ(soldier.curFloor, 5);
    EXPECT_FLOAT_EQ(soldier.position.y, CUnitPlayer::FloorLineY(5));
    // Floor 5 is odd and walked to the right, so the soldier starts again from its left end.
    EXPECT_FLOAT_EQ(soldier.position.x, -CUnitPlayer::kEndLine);
}

TEST_F(UnitBase, HealRateOnlyBelowFullAndCappedByTheLifeBoost) {
    CUnitPlayer& soldier = MakeSoldier(1, {.maxHP = 200});
    soldier.HealRate(10);
    EXPECT_EQ(soldier.curHP, 200);

    CCommon::activeSkillCodeValue["unit_boost"] = 5;  // life may reach 210
    // One point below full is enough to allow the heal: 199 plus 10% of 200 is 219, cut to 210.
    soldier.curHP = 199;
    soldier.HealRate(10);
    EXPECT_EQ(soldier.curHP, 210);
    EXPECT_FLOAT_EQ(soldier.hpRate, 1.05f);

    soldier.curHP = 100;
    // Heal adds a flat amount, where HealRate adds a percentage of the maximum life.
    soldier.Heal(30);
    EXPECT_EQ(soldier.curHP, 130);
    EXPECT_FLOAT_EQ(soldier.GetHPRate(), 0.65f);
}

TEST_F(UnitBase, DamageOverTimeHitsOnceASecond) {
    CountingUnit& unit = Unit(1000);
    Step(5);
    unit.DotDamageTime(Packet(7, 1), 3);
    // Five seconds outlast the three-second burn, so a fourth hit would show as less than 979
    // life.
    Step(30 * 5);
    EXPECT_EQ(unit.curHP, 1000 - 3 * 7);
    EXPECT_FLOAT_EQ(unit.GetDotDamageTime(), 0);
}

TEST_F(UnitBase, DamageOverTimeStopsWhileInactive) {
    CountingUnit& unit = Unit(1000);
    unit.DotDamageTime(Packet(7, 1), 3);
    unit.Owner().SetActive(false);
    // Four seconds would have used up the whole burn on an active unit; here neither life nor the
    // remaining time changes.
    Step(30 * 4);
    EXPECT_EQ(unit.curHP, 1000);
    EXPECT_FLOAT_EQ(unit.GetDotDamageTime(), 3);
}

TEST_F(UnitBase, MessagesReachTheTypedOperations) {
    CUnitPlayer& soldier = MakeSoldier(3, {.maxHP = 100});
    GameObject& object = soldier.Owner();
    EXPECT_TRUE(CBehaviour::SendMessageTo(object, kSetDamage, Packet(30)));
    EXPECT_EQ(soldier.curHP, 70);
    CBehaviour::SendMessageTo(object, kHeal, Decimal(5));
    CBehaviour::SendMessageTo(object, kHealRate, 10);  // a plain number reads as a Decimal
    // 70 + 5 + 10% of 100 = 85.
    EXPECT_EQ(soldier.curHP, 85);
    CBehaviour::SendMessageTo(object, kSetFloor, 4);
    EXPECT_EQ(soldier.curFloor, 4);
    CBehaviour::SendMessageTo(object, kSetMoveDelay, 0.2f);
    EXPECT_FLOAT_EQ(soldier.moveDelayTime, 0.2f);
    CBehaviour::SendMessageTo(object, kSetSpeedRate, 0.5f);
    EXPECT_FLOAT_EQ(soldier.speedRate, 0.5f);
    CBehaviour::SendMessageTo(object, kSetPosition, Vec3{1, 2, 3});
    EXPECT_EQ(soldier.position, (Vec3{1, 2, 3}));
    // The cast selects the pointer overload, which reports a null object as not handled.
    EXPECT_FALSE(CBehaviour::SendMessageTo(static_cast<GameObject*>(nullptr), kSetFloor, 1));
}

// Records the messages units do not handle themselves (traps, numbers, coins, tombs).
class MessageRecorder : public CBehaviour {
  public:
    Decimal level, gold;
    // Starts different from the colour sent below, so a message that never arrives cannot pass.
    Color color{0, 0, 0, 0};
    int unitIdx = 0;
    // Counts calls instead of keeping the rate, so a message delivered twice to one behaviour
    // would show.
    int pushRateCalls = 0;
    void SetLevel(const Decimal& value) override { level = value; }
    void SetGold(const Decimal& value) override { gold = value; }
    void SetColor(Color value) override { color = value; }
    void SetUnitIdx(int index) override { unitIdx = index; }
    void SetPushRate(float /*rate*/) override { ++pushRateCalls; }
};

TEST_F(UnitBase, MessagesReachEveryBehaviourOfTheObject) {
    GameObject& object = GetWorld().CreateObject("recorder");
    MessageRecorder& first = object.AddComponent<MessageRecorder>();
    MessageRecorder& second = object.AddComponent<MessageRecorder>();
    CBehaviour::SendMessageTo(object, kSetLevel, Decimal(12));
    CBehaviour::SendMessageTo(object, kSetGold, Decimal::Parse("2.5"));
    CBehaviour::SendMessageTo(object, kSetColor, Color{1, 0, 0, 1});
    CBehaviour::SendMessageTo(object, kSetUnitIdx, -1);
    CBehaviour::SendMessageTo(object, kSetPushRate, 2.0f);
    for (const MessageRecorder* recorder : {&first, &second}) {
        EXPECT_EQ(recorder->level, 12);
        EXPECT_EQ(recorder->gold, Decimal::Parse("2.5"));
        EXPECT_EQ(recorder->color, (Color{1, 0, 0, 1}));
        EXPECT_EQ(recorder->unitIdx, -1);
        EXPECT_EQ(recorder->pushRateCalls, 1);
    }
    // A message the battle does not know is left to the engine's default: not handled.
    EXPECT_FALSE(object.SendMessage(MessageId("NoSuchMessage"), 1));
    // A known message with an argument of the wrong type throws, unlike an unknown one, which just
    // returns false.
    EXPECT_THROW(object.SendMessage(kSetGold, std::string("ten")), MessageArgError);
}

}  // namespace
}  // namespace gs::test
