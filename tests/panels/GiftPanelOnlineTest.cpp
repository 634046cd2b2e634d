/*
 * Checks the gifts for time spent online: their captions, the moment each can be claimed, and what
 * a claim pays. Time is simulated by lowering CCommon::onlineRewardTime, which counts down from a
 * full day, and then letting the panel refresh. Claims go through the real buttons, and their
 * results are read from the gem count, the taken marks and the gift box's pop-ups.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/BetterArtifacts.h"
#include "core/CCommon.h"
#include "core/OffLineReward.h"
#include "core/OnlineGift.h"
#include "engine/ui/UIButton.h"
#include "panels/GiftPanelTest.h"
#include "ui/panels/OnlineGiftPanel.h"

namespace gs::test {
namespace {

std::string Gift(int num, const std::string& part) {
    return PanelPath("OnlineGift", "Panel/Window/Gifts/Gift" + std::to_string(num) + "/" + part);
}
std::string Better(const std::string& path) {
    return PanelPath("GiftBox", "BetterRewardPop/Window/" + path);
}

class GiftPanelOnlineTest : public PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        // A full day left means no time online yet. It is set before the panel opens so that each
        // test starts from zero.
        CCommon::onlineRewardTime = OnlineGift::kDaySeconds;
        OnlineGiftPanel::Open(GetWorld());
        Frames(kCloseFrames);
    }
    // `seconds` more of time online, then one refresh of the panel.
    void Online(float seconds) {
        // The remaining time falls, so calls add up: 299 and then 301 make 600 seconds online.
        CCommon::onlineRewardTime -= seconds;
        Refreshed();
    }
    bool Claimable(int num) {
        // Inactive objects are left out of this search, so a hidden button counts as not
        // claimable, just like a disabled one.
        GameObject* object = GetWorld().Find(Gift(num, "ClaimBtn"));
        return object != nullptr && object->RequireComponent<UIButton>().Interactable();
    }
};

TEST_F(GiftPanelOnlineTest, RowsTellRewardAndOnlineTime) {
    EXPECT_EQ(Text(Gift(0, "Reward")), "×50");
    EXPECT_EQ(Text(Gift(0, "Caption")), "5 min online");
    EXPECT_EQ(Text(Gift(3, "Reward")), "×300");
    EXPECT_EQ(Text(Gift(4, "Caption")), "60 min online");
}

TEST_F(GiftPanelOnlineTest, ButtonsOpenOnlyAtTheirThresholds) {
    // One second short of the first gift's 5 minutes, or 300 seconds, so the timer shows 0:00:01
    // and the press is refused.
    Online(299);
    EXPECT_FALSE(Claimable(0));
    EXPECT_EQ(Text(Gift(0, "Timer")), "0:00:01");
    EXPECT_FALSE(Press(Gift(0, "ClaimBtn")).ok);

    // Gift 1 opens exactly at 600 seconds, which shows that the threshold itself counts. Gift 2
    // still has 0:10:00 to go, so it opens at 1200.
    Online(301);  // ten minutes online
    EXPECT_TRUE(Claimable(0));
    EXPECT_TRUE(Claimable(1));
    EXPECT_FALSE(Shown(Gift(1, "Timer")));
    EXPECT_FALSE(Claimable(2));
    EXPECT_TRUE(Shown(Gift(2, "Timer")));
    EXPECT_EQ(Text(Gift(2, "Timer")), "0:10:00");
    EXPECT_EQ(Text(PanelPath("OnlineGift", "Panel/Window/OnlineTime")), "Online today 0:10:00");
}

TEST_F(GiftPanelOnlineTest, ClaimPaysOnceAndMarksTheRow) {
    Online(600);
    ASSERT_TRUE(Press(Gift(1, "ClaimBtn")).ok);
    EXPECT_EQ(CCommon::curGem, 100);
    // The stored marks count from one and the rows from zero, so Gift1 sets online_reward2.
    EXPECT_EQ(OffLineReward::online_reward2, 1);
    EXPECT_TRUE(Shown(PanelPath("GiftBox", "RewardPop")));
    EXPECT_FALSE(Shown(Gift(1, "ClaimBtn")));
    EXPECT_TRUE(Shown(Gift(1, "Taken")));
    EXPECT_FALSE(Press(Gift(1, "ClaimBtn")).ok);
    EXPECT_EQ(CCommon::curGem, 100);
    EXPECT_TRUE(Claimable(0));  // the others stay as they were
}

TEST_F(GiftPanelOnlineTest, FifthGiftShowsTheGreaterArtifactWon) {
    // Using up the whole day passes the last threshold of 60 minutes.
    Online(OnlineGift::kDaySeconds);
    ASSERT_TRUE(Press(Gift(4, "ClaimBtn")).ok);
    EXPECT_TRUE(Shown(Better("")));
    const int icon = Box().betterRewardIcon;
    // Icons count from zero and artifacts from one, so icon 4 stands for artifact 5. A negative
    // icon would lead to an artifact number below 1, so the test stops here.
    ASSERT_GE(icon, 0);
    // The artifact won is chosen by the game, so the test reads which one it was and expects its
    // level to have risen from 0 to 1.
    EXPECT_EQ(BetterArtifacts::Level(icon + 1), 1);
    EXPECT_EQ(Text(Better("Name")), BetterArtifacts::Caption(icon + 1));
    EXPECT_FALSE(Text(Better("Des")).empty());
    EXPECT_TRUE(Shown(Better("Icon")));

    ASSERT_TRUE(Press(Better("OkBtn")).ok);
    Frames(kCloseFrames);
    EXPECT_FALSE(Shown(Better("")));
    EXPECT_FALSE(Box().betterRewardPanel);
}

TEST_F(GiftPanelOnlineTest, FifthGiftWithEveryArtifactAtTheTopShowsNoArtifact) {
    for (int number = 1; number <= BetterArtifacts::kCount; ++number) {
        // With each artifact at its highest level there is nothing left to raise. The pop-up still
        // opens, but with an empty name and no icon.
        BetterArtifacts::Level(number) = BetterArtifacts::kMaxLevel;
    }
    Online(OnlineGift::kDaySeconds);
    ASSERT_TRUE(Press(Gift(4, "ClaimBtn")).ok);
    EXPECT_TRUE(Shown(Better("")));
    EXPECT_EQ(Text(Better("Name")), "");
    EXPECT_FALSE(Shown(Better("Icon")));
}

TEST_F(GiftPanelOnlineTest, BackKeyClosesThePanel) {
    ASSERT_TRUE(Back());
    Frames(kCloseFrames);
    EXPECT_FALSE(Shown(PanelPath("OnlineGift", "Panel")));
    EXPECT_FALSE(Box().onlinePanel);
}

}  // namespace
}  // namespace gs::test
