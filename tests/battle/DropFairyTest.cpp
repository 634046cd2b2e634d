/*
 * Checks the fairy from its launch to the handing over of its reward. A fairy draws a kind and an
 * amount, then either flies across the camera until it is touched or times out, or pays at once
 * while the automatic booster runs. Both ways end in the installed FairyRewardSink, which a
 * recording one replaces here. Where none is installed, a fallback writes a log line and grants
 * nothing.
 */
#include <array>
#include <cmath>
#include <numbers>

#include "PresentationTestWorld.h"
#include "battle/CObjectPool.h"
#include "battle/Fairy.h"
#include "battle/FairyRewardSink.h"

namespace gs::test {
namespace {

// Remembers the rewards the fairy hands over.
class RecordingRewardSink final : public FairyRewardSink {
  public:
    // `automatic` tells which of the two sink methods was called, so a test can tell an offer from
    // a direct grant.
    struct Reward {
        bool automatic;
        ViewADReward type;
        Decimal qnty;
    };
    std::vector<Reward> rewards;

    void OfferViewADReward(ViewADReward type, const Decimal& qnty) override {
        rewards.push_back({false, type, qnty});
    }
    void GrantAutoADReward(ViewADReward type, const Decimal& qnty) override {
        rewards.push_back({true, type, qnty});
    }
};

class FairyTest : public PresentationTestWorld {
  protected:
    // A fairy taken from the pool and hung on a camera, as the battle mode does.
    Fairy& LaunchFairy() {
        // A booster for automatic fairies must be set before this call: such a fairy has already
        // paid and is inactive when the reference is returned.
        GameObject& camera = world().CreateObject("NearestCamera");
        camera.SetPosition({0, 3, -10});
        GameObject& fairy =
            CObjectPool::Instance().GetObject(Resources::Load("Prefabs/Fairy_Prefab"), {0, 0, 0});
        fairy.SetParent(&camera);
        // The position is relative to the camera, so it is set after the parent. The flight keeps
        // this depth of 1.
        fairy.SetLocalPosition({2, 5, 1});
        return fairy.RequireComponent<Fairy>();
    }
    // Shares of each reward kind over many draws.
    static std::array<double, 4> RewardShares(Fairy& fairy, int draws) {
        // The kind is used as an index, so the enum's values must stay within 0 to 3. Each draw
        // adds 1 / draws, which makes the four shares sum to 1.
        std::array<double, 4> shares{};
        for (int i = 0; i < draws; ++i) {
            fairy.MakeReward();
            EXPECT_EQ(fairy.qnty, Decimal(3));
            shares[static_cast<size_t>(fairy.type)] += 1.0 / draws;
        }
        return shares;
    }
    static bool ProgressUntouched() {
        return CCommon::curGold == Decimal(0) && CCommon::curGem == 0 &&
               CCommon::boostSpeedTime == 0 && CCommon::boostExpTime == 0;
    }
};

TEST_F(FairyTest, RewardKindsFollowTheirChancesAndTheRunningBoosters) {
    Fairy& fairy = LaunchFairy();
    const auto free = RewardShares(fairy, 40'000);
    // The shares fit one chance in five, tried in turn: gem 0.2, then 0.8 x 0.2 = 0.16, then 0.64
    // x 0.2 = 0.128, and gold takes the remaining 0.512.
    EXPECT_NEAR(free[static_cast<size_t>(ViewADReward::VAR_GEM)], 0.2, 0.01);
    EXPECT_NEAR(free[static_cast<size_t>(ViewADReward::VAR_EXP)], 0.16, 0.01);
    EXPECT_NEAR(free[static_cast<size_t>(ViewADReward::VAR_SPEED)], 0.128, 0.01);
    EXPECT_NEAR(free[static_cast<size_t>(ViewADReward::VAR_GOLD)], 0.512, 0.01);

    CCommon::boostExpTime = 60;
    CCommon::boostSpeedTime = 60;
    const auto boosted = RewardShares(fairy, 40'000);
    // Running boosters take their kinds out of the draw and their shares go to gold, 0.16 + 0.128
    // + 0.512 = 0.8, while the gem keeps its 0.2.
    EXPECT_NEAR(boosted[static_cast<size_t>(ViewADReward::VAR_GOLD)], 0.8, 0.01);
    EXPECT_EQ(boosted[static_cast<size_t>(ViewADReward::VAR_EXP)], 0);
    EXPECT_EQ(boosted[static_cast<size_t>(ViewADReward::VAR_SPEED)], 0);
}

TEST_F(FairyTest, FliesATwentySecondArcAcrossItsCamera) {
    Fairy& fairy = LaunchFairy();
    Step(300);  // 10 s: half way, at the bottom of the dip
    EXPECT_NEAR(fairy.alpha, 0.5f, 1e-3);
    const Vec3 middle = fairy.Owner().LocalPosition();
    EXPECT_NEAR(middle.x, 0, 1e-2);
    EXPECT_NEAR(middle.y, 0, 1e-2);
    EXPECT_EQ(middle.z, 1);
    // The height follows 4 - 4 sin(pi x alpha): 4 at both ends, 0 half way, and about 1.17 at a
    // quarter of the flight.
    EXPECT_EQ(Fairy::FlightPosition(0.25f).y, 4 - 4 * std::sin(std::numbers::pi_v<float> / 4));
    // The whole flight is 600 steps. After 598 the fairy is still active, and after 602 it is gone
    // with alpha held at exactly 1.
    Step(298);
    EXPECT_TRUE(fairy.Owner().ActiveSelf());
    Step(4);
    EXPECT_FALSE(fairy.Owner().ActiveSelf());
    EXPECT_EQ(fairy.alpha, 1);
}

TEST_F(FairyTest, TouchedFairyOffersItsRewardThroughThePopup) {
    RecordingRewardSink popup;
    FairyRewardSink::Install(&popup);
    Fairy& fairy = LaunchFairy();
    Step(30);
    fairy.OnPress();
    // The second press meets a fairy that is already inactive and must neither offer a second
    // reward nor log again.
    fairy.OnPress();
    EXPECT_FALSE(fairy.Owner().ActiveSelf());
    ASSERT_EQ(popup.rewards.size(), 1u);
    EXPECT_FALSE(popup.rewards[0].automatic);
    EXPECT_EQ(popup.rewards[0].type, fairy.type);
    EXPECT_EQ(popup.rewards[0].qnty, Decimal(3));
    EXPECT_EQ(Log::All(), std::vector<std::string>{"Touch! Fairy"});
}

TEST_F(FairyTest, AutomaticFairyPaysAtOnceWithoutFlying) {
    RecordingRewardSink popup;
    FairyRewardSink::Install(&popup);
    CCommon::boostFairyTime = 100;
    Fairy& fairy = LaunchFairy();
    // No step has run yet, so the payment happens during the launch itself.
    EXPECT_FALSE(fairy.Owner().ActiveSelf());
    ASSERT_EQ(popup.rewards.size(), 1u);
    EXPECT_TRUE(popup.rewards[0].automatic);
}

TEST_F(FairyTest, WithoutThePopupNothingIsGranted) {
    Fairy& touched = LaunchFairy();
    touched.OnPress();
    CCommon::boostFairyTime = 100;
    LaunchFairy();
    EXPECT_TRUE(ProgressUntouched());
    // The touched fairy logs its touch and then the fallback's line; the automatic one adds the
    // fallback's line alone.
    const std::vector<std::string> expected = {"Touch! Fairy", MissingFairyRewardPopup::kLogLine,
                                               MissingFairyRewardPopup::kLogLine};
    EXPECT_EQ(Log::All(), expected);
}

}  // namespace
}  // namespace gs::test
