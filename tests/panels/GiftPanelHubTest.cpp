/*
 * Drives the gift box's hub and the panels reached from it, checking that the views and the
 * CdkeyReward flags stay in step in both directions. A button press sets a flag or a stored
 * setting at once, while a flag changed from outside reaches the view at the next refresh, hence
 * the Refreshed calls. Callbacks passed on opening are counted to show when the input is given
 * back.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ShenxiangPanel.h"
#include "engine/prefs/PlayerPrefs.h"
#include "panels/GiftPanelTest.h"
#include "ui/panels/GiftBoxPanel.h"

namespace gs::test {
namespace {

std::string Gift(const std::string& path) { return PanelPath("GiftBox", path); }

class GiftPanelHubTest : public PanelTest {};

TEST_F(GiftPanelHubTest, PanelsStartHidden) {
    GiftBoxPanel::Place(GetWorld());
    // Shown is false for an absent object as well as a hidden one, so these names have to match
    // the layout for the check to mean something.
    for (const char* panel :
         {"Hub", "CodePanel", "AutoSealPanel", "NoCreditsPanel", "RewardPop", "BetterRewardPop"}) {
        EXPECT_FALSE(Shown(Gift(panel))) << panel;
    }
}

TEST_F(GiftPanelHubTest, PlacingAgainKeepsTheOneLayout) {
    PlacePanelViews(GetWorld());
    // The reference is kept and its address compared after another placing, so a second layout
    // replacing the first would be noticed.
    GiftBoxPanel& placed = GiftBoxPanel::Place(GetWorld());
    PlacePanelViews(GetWorld());
    EXPECT_EQ(&GiftBoxPanel::Place(GetWorld()), &placed);
    EXPECT_NE(ShenxiangPanel::instance, nullptr);  // the map opens it through the instance
}

TEST_F(GiftPanelHubTest, BackKeyClosesTheTopPanelFirstAndGivesTheInputBack) {
    int closed = 0;
    GiftBoxPanel::Open(GetWorld(), [&closed] { ++closed; });
    Frames(kCloseFrames);
    ASSERT_TRUE(Press(Gift("Hub/Window/CodeBtn")).ok);
    EXPECT_TRUE(Box().duihuan_panel);

    // The code panel lies over the hub and takes the first key. The hub's callback must not have
    // run yet, so the count is still 0.
    ASSERT_TRUE(Back());
    Refreshed();
    EXPECT_FALSE(Box().duihuan_panel);
    EXPECT_TRUE(Shown(Gift("Hub")));
    EXPECT_EQ(closed, 0);

    ASSERT_TRUE(Back());
    Frames(kCloseFrames);
    EXPECT_FALSE(Shown(Gift("Hub")));
    EXPECT_FALSE(Shown(Gift("CodePanel")));
    EXPECT_EQ(closed, 1);
    // With both panels closed nobody takes the key, and Back reports false.
    EXPECT_FALSE(Back());
}

TEST_F(GiftPanelHubTest, HubShowsTheCreditsAndLeadsToEveryPanel) {
    // The credits are set before opening so that the label can be read without waiting for a
    // refresh.
    Box().refresh_ui(7);
    GiftBoxPanel::Open(GetWorld());
    EXPECT_EQ(Text(Gift("Hub/Window/Credits/Count")), "7");

    ASSERT_TRUE(Press(Gift("Hub/Window/OnlineBtn")).ok);
    EXPECT_TRUE(Box().onlinePanel);
    // The panel opened by the previous press is not closed first, so the hub's buttons have to
    // keep answering while others are open.
    ASSERT_TRUE(Press(Gift("Hub/Window/MailBtn")).ok);
    EXPECT_TRUE(Box().emailPanel);
    ASSERT_TRUE(Press(Gift("Hub/Window/StatueBtn")).ok);
    ASSERT_NE(ShenxiangPanel::instance, nullptr);
    EXPECT_TRUE(ShenxiangPanel::instance->panelShown);
    ASSERT_TRUE(Press(Gift("Hub/Window/AutoSealBtn")).ok);
    EXPECT_TRUE(Shown(Gift("AutoSealPanel")));
}

TEST_F(GiftPanelHubTest, AutoSealSwitchIsStoredAndFollowsTheGiftBox) {
    GiftBoxPanel::OpenAutoSeal(GetWorld());
    EXPECT_EQ(Text(Gift("AutoSealPanel/Window/State")), "Off");

    ASSERT_TRUE(Press(Gift("AutoSealPanel/Window/Switch")).ok);
    EXPECT_TRUE(CdkeyReward::auto_seal_toggle_bool);
    // The setting is stored during the press itself, whereas the label is read after a refresh.
    EXPECT_EQ(PlayerPrefs::GetInt("AUTO_SEAL"), 1);
    Refreshed();
    EXPECT_EQ(Text(Gift("AutoSealPanel/Window/State")), "On");
    EXPECT_TRUE(Shown(Gift("AutoSealPanel/Window/Switch/On")));

    Box().SetAutoSeal(false);  // changed elsewhere: the switch follows
    Refreshed();
    EXPECT_FALSE(Shown(Gift("AutoSealPanel/Window/Switch/On")));
    EXPECT_EQ(PlayerPrefs::GetInt("AUTO_SEAL"), 0);
}

TEST_F(GiftPanelHubTest, FlagSetElsewhereOpensItsPanel) {
    GiftBoxPanel::Place(GetWorld());
    Box().refresh_ui(3);
    // Nothing calls an opening method here: raising the flag is enough, and the refresh brings the
    // panel up.
    Box().jifenbuzu_panel = true;
    Refreshed();
    EXPECT_TRUE(Shown(Gift("NoCreditsPanel")));
    EXPECT_EQ(Text(Gift("NoCreditsPanel/Window/CreditBar/Credits")), "3");

    ASSERT_TRUE(Press(Gift("NoCreditsPanel/Window/OkBtn")).ok);
    Frames(kCloseFrames);
    EXPECT_FALSE(Box().jifenbuzu_panel);
    EXPECT_FALSE(Shown(Gift("NoCreditsPanel")));
}

TEST_F(GiftPanelHubTest, WithoutTheGiftBoxOpeningGivesTheInputBackAtOnce) {
    // Box() must not be used after this, since its component goes with the owner. StartComponents
    // then lets the destruction take place before the panel is opened.
    GetWorld().Destroy(Box().Owner());
    StartComponents();
    int closed = 0;
    GiftBoxPanel::OpenCodes(GetWorld(), [&closed] { ++closed; });
    // The callback has to run inside OpenCodes, as no frame is stepped. Otherwise a caller that
    // had handed over the input would wait for a panel that never appears.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Shown(Gift("CodePanel")));
}

}  // namespace
}  // namespace gs::test
