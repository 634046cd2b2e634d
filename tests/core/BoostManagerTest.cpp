/*
 * Checks how CBoostManager runs the booster and skill timers down and renews boosters that have
 * run out. The tests set static values in CCommon, step a world that holds one manager through
 * whole frames, then read the values back. FakeBattleScreen takes the place of the battle screen:
 * once installed as the renewal target, it receives the manager's presses and buys through
 * CCommon. Without that installation no booster is renewed.
 */
#include <gtest/gtest.h>

#include "core/CBoostManager.h"
#include "core/CCommon.h"
#include "core/EconomyTestSupport.h"
#include "engine/scene/World.h"

namespace gs::test {
namespace {

constexpr int kFramesPerSecond = 30;

// The battle screen's booster buttons: buy the booster again and count the press.
class FakeBattleScreen : public BoostRenewalTarget {
  public:
    int expPresses = 0;
    int timePresses = 0;
    void OnBuyExpBoosterBtn() override {
        ++expPresses;
        CCommon::BuyExpBoost();
    }
    void OnBuyTimeBoosterBtn() override {
        ++timePresses;
        CCommon::BuyTimeBoost(2);
    }
};

class BoostManagerTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        world_ = &MakeWorld();
        world_->CreateObject("BoostManager").AddComponent<CBoostManager>();
    }
    // The installed screen is a member of the fixture and dies with it, so it has to stop being
    // the renewal target first. This also runs after tests that did not install it.
    void TearDown() override {
        BoostRenewalTarget::Uninstall(screen_);
        EconomyTest::TearDown();
    }

    // Takes real seconds, not game time, because the time scale is applied inside the world.
    // Adding 0.5 rounds to the nearest frame, so a product of 20.9999 gives 21 frames instead of
    // being cut to 20.
    void RunSeconds(double seconds) {
        world_->StepFixed(static_cast<int>(seconds * kFramesPerSecond + 0.5));
    }

    World* world_ = nullptr;
    FakeBattleScreen screen_;
};

TEST_F(BoostManagerTest, TimersFollowGameTimeAndHalveWhileTheSpeedBoostRuns) {
    struct Case {
        const char* name;
        float timeScale;
        float speed;                          // speed boost left at the start
        float expLeft, speedLeft, fairyLeft;  // after one real second
    };
    // One real second is timeScale seconds of game time. The speed timer loses all of it, the
    // other two only half while the speed boost runs: at factor 3 speed goes from 100 to 97 and
    // the others to 98.5.
    const Case cases[] = {
        {"no speed boost", 1, 0, 99, 0, 99},
        {"speed boost at factor 2", 2, 100, 99, 98, 99},
        {"speed boost at factor 3", 3, 100, 98.5f, 97, 98.5f},
        {"speed boost at normal speed", 1, 100, 99.5f, 99, 99.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCommon::boostExpTime = 100;
        CCommon::boostSpeedTime = c.speed;
        CCommon::boostFairyTime = 100;
        world_->Time().SetTimeScale(c.timeScale);
        RunSeconds(1);
        EXPECT_NEAR(CCommon::boostExpTime, c.expLeft, 1e-3);
        EXPECT_NEAR(CCommon::boostSpeedTime, c.speedLeft, 1e-3);
        EXPECT_NEAR(CCommon::boostFairyTime, c.fairyLeft, 1e-3);
    }
}

TEST_F(BoostManagerTest, ExperienceBoostLastsAboutItsRealTimeDuringADoubleSpeedBoost) {
    CCommon::curGem = 10;
    CCommon::BuyExpBoost();
    CCommon::BuyTimeBoost(2);
    world_->Time().SetTimeScale(2);
    // At factor 2 this takes 3580 s off the speed boost's 3600 and half of that, 1790 s, off the
    // experience boost's 1800 or so. The next 20 real seconds take 40 s and 20 s more, which ends
    // both.
    RunSeconds(1790);
    EXPECT_GT(CCommon::boostExpTime, 0);
    EXPECT_GT(CCommon::boostSpeedTime, 0);
    RunSeconds(20);
    EXPECT_LE(CCommon::boostExpTime, 0);
    EXPECT_LE(CCommon::boostSpeedTime, 0);
}

TEST_F(BoostManagerTest, TimersStopAtOrJustBelowZeroAndFreezeWithTheGame) {
    CCommon::boostExpTime = 0.05f;
    CCommon::boostSpeedTime = 0.05f;
    CCommon::boostFairyTime = 0.05f;
    RunSeconds(2);
    // A timer stops in the frame that takes it to zero or below, so it overshoots by less than one
    // frame, 1/30 = 0.033 s. The speed timer, for example, ends at 0.05 - 2/30 = -0.017.
    EXPECT_LT(CCommon::boostExpTime, 0);
    EXPECT_GT(CCommon::boostExpTime, -0.05f);
    EXPECT_LT(CCommon::boostSpeedTime, 0);
    EXPECT_GT(CCommon::boostSpeedTime, -0.05f);
    EXPECT_LT(CCommon::boostFairyTime, 0);
    EXPECT_GT(CCommon::boostFairyTime, -0.05f);

    CCommon::boostExpTime = 10;
    CCommon::GetCurHero().skillActiveTime[1] = 5;
    world_->Time().SetTimeScale(0);
    RunSeconds(3);
    EXPECT_FLOAT_EQ(CCommon::boostExpTime, 10);
    EXPECT_FLOAT_EQ(CCommon::GetCurHero().skillActiveTime[1], 5);
}

TEST_F(BoostManagerTest, EverySkillRunningTimeKeepsFallingPastZero) {
    CCommon::hero[0].skillActiveTime[1] = 2;
    CCommon::hero[2].skillActiveTime[4] = 0.5f;
    RunSeconds(3);
    // Unlike the booster timers these have no stop at zero: 2 - 3 = -1 and 0.5 - 3 = -2.5. Skills
    // that were not running fall below zero as well.
    EXPECT_NEAR(CCommon::hero[0].skillActiveTime[1], -1, 1e-3);
    EXPECT_NEAR(CCommon::hero[2].skillActiveTime[4], -2.5, 1e-3);
    for (const CPlayerHero& hero : CCommon::hero) {
        for (float left : hero.skillActiveTime) EXPECT_LT(left, 0);
    }
}

TEST_F(BoostManagerTest, BattleScreenRenewsARunOutBoosterOnceWhenItCanBeBought) {
    BoostRenewalTarget::Install(screen_);
    CCommon::curGem = 25;
    CCommon::boostExpTime = 0.1f;
    CCommon::boostSpeedTime = 0;
    RunSeconds(1);
    EXPECT_EQ(screen_.timePresses, 1);
    EXPECT_FLOAT_EQ(CCommon::boostSpeedTimeMulti, 2);
    // The speed timer starts at 0, so it is renewed in the first frame and the other 29 frames of
    // the second count down from 3600.
    EXPECT_NEAR(CCommon::boostSpeedTime, 3600 - 29.0f / kFramesPerSecond, 1e-2);
    EXPECT_EQ(screen_.expPresses, 1);
    // Only the experience booster costs gems, 10 of the 25.
    EXPECT_EQ(CCommon::curGem, 15);
    EXPECT_GT(CCommon::boostExpTime, 1790);
}

TEST_F(BoostManagerTest, AnExperienceBoostThatCannotBeBoughtIsNotPressedEveryFrame) {
    BoostRenewalTarget::Install(screen_);
    CCommon::curGem = 9;
    CCommon::boostExpTime = 0;
    // A running speed boost keeps the time button out of this test.
    CCommon::boostSpeedTime = 100;
    RunSeconds(2);
    EXPECT_EQ(screen_.expPresses, 0);
    EXPECT_EQ(screen_.timePresses, 0);
    EXPECT_EQ(CCommon::curGem, 9);

    CCommon::curGem = 10;  // a gem drop makes it affordable again
    RunSeconds(1);
    EXPECT_EQ(screen_.expPresses, 1);
    EXPECT_EQ(CCommon::curGem, 0);
}

TEST_F(BoostManagerTest, NoRenewalOutsideABattle) {
    // Both boosters could be paid for, so the missing renewal target alone is what prevents a
    // purchase.
    CCommon::curGem = 100;
    CCommon::boostExpTime = 0.1f;
    CCommon::boostSpeedTime = 0.1f;
    RunSeconds(1);
    EXPECT_LE(CCommon::boostExpTime, 0);
    EXPECT_LE(CCommon::boostSpeedTime, 0);
    EXPECT_EQ(CCommon::curGem, 100);
}

}  // namespace
}  // namespace gs::test
