/*
 * Drives the offering panel through the widgets a player sees and presses, then checks label
 * texts, the gem count in CCommon and the stored "ZHUFUZHI" value. The fixture places a new view
 * for each test; a test sets the gems it needs, then opens the window through the view or through
 * the logic singleton. Delays are stepped with Frames, so nothing here waits on real time.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CCommon.h"
#include "core/ShenxiangPanel.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "panels/GiftPanelTest.h"
#include "ui/panels/ShenxiangPanelView.h"

namespace gs::test {
namespace {

std::string Window(const std::string& path) {
    return PanelPath("Shenxiang", "Panel/Window/" + path);
}
std::string Offer(int index) { return Window("Offers/Offer" + std::to_string(index)); }

class ShenxiangPanelViewTest : public PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        // The offering test raises this stored count, so it goes back to 0 before the view is
        // placed; otherwise the "0" expected for the points would depend on test order.
        PlayerPrefs::SetInt("ZHUFUZHI", 0);
        view_ = &ShenxiangPanelView::Place(GetWorld());
    }
    ShenxiangPanel& Logic() { return *ShenxiangPanel::instance; }
    // Prices are read from the view rather than written into the tests, so a price change does not
    // break them. An index out of range throws through at().
    int OfferGems(int index) { return view_->offerings.at(static_cast<size_t>(index)); }
    bool Enabled(int index) {
        return GetWorld().Find(Offer(index))->RequireComponent<UIButton>().Interactable();
    }
    Color PriceColor(int index) {
        return GetWorld().Find(Offer(index) + "/Amount")->RequireComponent<UILabel>().color;
    }

    ShenxiangPanelView* view_ = nullptr;
};

TEST_F(ShenxiangPanelViewTest, ShowsStatuesPointsAndGems) {
    // Statue 2 at level 3 is expected to read +3%, while statue 1, not set here, shows "?".
    ShenxiangPanel::StatueLevel(2) = 3;
    CCommon::curGem = 250;
    ShenxiangPanelView::Open(GetWorld());
    EXPECT_TRUE(Shown(Window("")));
    EXPECT_EQ(Text(Window("Bonuses/Bonus1/Text")), "?");
    EXPECT_EQ(Text(Window("Bonuses/Bonus2/Text")), "Soldier medal power +3%");
    EXPECT_EQ(Text(Window("Points/Count")), "0");
    EXPECT_EQ(Text(Window("Gems/Count")), "250");
    EXPECT_EQ(Text(Offer(0) + "/Amount"), std::to_string(OfferGems(0)));
    EXPECT_FALSE(Shown(Window("Statue/Bubble")));
    EXPECT_FALSE(Shown(Window("Statue/Eff")));
}

TEST_F(ShenxiangPanelViewTest, PricesAreRedAndButtonsOffBeyondTheGemsHeld) {
    // Holding exactly the price of offer 1 tests the boundary: equal is enough, so offer 1 stays
    // white and enabled. The test relies on offer 2 costing more.
    CCommon::curGem = OfferGems(1);
    ShenxiangPanelView::Open(GetWorld());
    EXPECT_TRUE(Enabled(0));
    EXPECT_TRUE(Enabled(1));
    EXPECT_FALSE(Enabled(2));
    EXPECT_EQ(PriceColor(1), (Color{1, 1, 1, 1}));
    EXPECT_NE(PriceColor(2), (Color{1, 1, 1, 1}));
    // A press on the disabled button has to be refused and cost nothing, so more than the button's
    // look is checked.
    EXPECT_FALSE(Press(Offer(2)).ok);
    EXPECT_EQ(CCommon::curGem, OfferGems(1));
}

TEST_F(ShenxiangPanelViewTest, OfferingPaysThenShowsTheSaying) {
    CCommon::curGem = 5000;
    ShenxiangPanelView::Open(GetWorld());
    const int gems = OfferGems(0);
    ASSERT_TRUE(Press(Offer(0)).ok);
    EXPECT_EQ(CCommon::curGem, 5000 - gems);
    EXPECT_EQ(Text(Window("Points/Count")), std::to_string(gems));
    EXPECT_EQ(Text(Window("Gems/Count")), std::to_string(5000 - gems));
    // The points started at 0, so after one offering they equal the gems paid.
    EXPECT_EQ(PlayerPrefs::GetInt("ZHUFUZHI"), gems);
    EXPECT_TRUE(Shown(Window("Statue/Eff")));
    EXPECT_FALSE(Enabled(0));  // while the effect shows
    EXPECT_FALSE(Shown(Window("Statue/Bubble")));

    Frames(kFramesPerSecond + 3);  // the saying after 1 s
    EXPECT_TRUE(Shown(Window("Statue/Bubble")));
    const std::string saying = Text(Window("Statue/Bubble/Saying"));
    // Which saying appears is left open; it only has to come from the logic's list.
    EXPECT_NE(std::find(Logic().niceSayList.begin(), Logic().niceSayList.end(), saying),
              Logic().niceSayList.end());

    // A third of a second is slightly more than the 0.3 s needed, and the 3 extra frames add a
    // margin.
    Frames(kFramesPerSecond / 3 + 3);  // the effect ends 0.3 s later; the saying stays
    EXPECT_FALSE(Shown(Window("Statue/Eff")));
    EXPECT_TRUE(Shown(Window("Statue/Bubble")));
    EXPECT_TRUE(Enabled(0));
    // Bonus labels count from 1 but the text list from 0, hence number - 1.
    for (int number = 1; number <= ShenxiangPanel::kOfferedStatues; ++number) {
        EXPECT_EQ(Text(Window("Bonuses/Bonus" + std::to_string(number) + "/Text")),
                  Logic().shenxiangAddTextList[static_cast<size_t>(number - 1)]);
    }
}

TEST_F(ShenxiangPanelViewTest, BackKeyClosesAndGivesTheInputBack) {
    int closed = 0;
    // The callback counts its calls, so a close reported twice would fail as well as one not
    // reported.
    ShenxiangPanelView::Open(GetWorld(), [&closed] { ++closed; });
    ASSERT_TRUE(Back());
    Frames(kCloseFrames);
    EXPECT_FALSE(Shown(Window("")));
    EXPECT_FALSE(Logic().panelShown);
    EXPECT_EQ(closed, 1);
}

TEST_F(ShenxiangPanelViewTest, OpenedThroughTheLogicAsTheMapDoes) {
    // The view's own Open is not called here: the logic opens, and the window must be showing
    // after Refreshed.
    Logic().OpenPanel();
    Refreshed();
    EXPECT_TRUE(Shown(Window("")));
    ASSERT_TRUE(Press(Window("CloseBtn")).ok);
    Frames(kCloseFrames);
    EXPECT_FALSE(Logic().panelShown);
    EXPECT_FALSE(Shown(Window("")));
}

}  // namespace
}  // namespace gs::test
