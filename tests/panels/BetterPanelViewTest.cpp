/*
 * Opens the greater-artifact panel in the shared panel scene and compares its labels, icons and
 * pages with the levels held in BetterArtifacts. Tests write levels first and then open the panel,
 * or raise one while it is open and wait for a refresh. The path helpers turn an artifact number
 * into a scene path, and the fixture's Text, Shown and Press work on that path. Closing is
 * followed through a callback count as well as through what is visible.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/BetterArtifacts.h"
#include "engine/ui/UISprite.h"
#include "panels/GiftPanelTest.h"
#include "ui/panels/BetterPanelView.h"

namespace gs::test {
namespace {

// An empty path leaves a trailing slash, which PanelPath strips, so Window("") names the window
// itself.
std::string Window(const std::string& path) {
    return PanelPath("BetterPanel", "Panel/Window/" + path);
}
// Numbers start at 1 and run on across the pages, so the second page does not begin again at Row1.
// Row 8, for instance, is looked for under Page2 once it exceeds kRowsPerPage.
std::string Row(int number, const std::string& part) {
    const char* page = number <= BetterPanelView::kRowsPerPage ? "Page1" : "Page2";
    return Window(std::string(page) + "/Row" + std::to_string(number) + "/" + part);
}

class BetterPanelViewTest : public PanelTest {
  protected:
    std::string IconOf(int number) {
        // Inactive objects are included so that icons on the page not being shown can be read. A
        // missing icon gives "", which matches none of the expected names.
        GameObject* icon = GetWorld().Find(Row(number, "Icon"), FindMode::IncludeInactive);
        return icon != nullptr ? icon->RequireComponent<UISprite>().sprite : "";
    }
};

TEST_F(BetterPanelViewTest, NothingOwnedShowsUnknownRows) {
    BetterPanelView::Open(GetWorld());
    EXPECT_TRUE(Shown(Window("")));
    EXPECT_EQ(Text(Window("Progress/Count")), "0/10");
    for (int number = 1; number <= BetterArtifacts::kCount; ++number) {
        SCOPED_TRACE(number);
        EXPECT_EQ(Text(Row(number, "Name")), "?");
        EXPECT_EQ(Text(Row(number, "Des")), "?");
        EXPECT_EQ(Text(Row(number, "Lv")), "lv.0");
        EXPECT_EQ(IconOf(number), "icon_lock");
    }
}

TEST_F(BetterPanelViewTest, OwnedRowsShowLevelNameAndEffect) {
    // Level returns a reference, so these lines write the stored levels, and they do it before
    // Open fills the rows.
    BetterArtifacts::Level(3) = 2;
    BetterArtifacts::Level(10) = 20;
    BetterPanelView::Open(GetWorld());
    // The count is of artifacts owned, not of levels: levels 2 and 20 make 2, not 22.
    EXPECT_EQ(Text(Window("Progress/Count")), "2/10");
    EXPECT_EQ(Text(Row(3, "Lv")), "lv.2");
    EXPECT_EQ(Text(Row(3, "Name")), "Pirate Flag");
    EXPECT_EQ(Text(Row(3, "Des")), "Soldier move speed +24%");
    // Icon names count from zero while artifacts count from one, so artifact 3 uses better_icon_2
    // and artifact 10 uses better_icon_9.
    EXPECT_EQ(IconOf(3), "better_icon_2");
    EXPECT_EQ(Text(Row(10, "Lv")), "lv.20");
    EXPECT_EQ(Text(Row(10, "Des")), "Soldier life permanently +25%");
    EXPECT_EQ(IconOf(10), "better_icon_9");
}

TEST_F(BetterPanelViewTest, LevelRaisedWhileOpenShowsAtTheNextRefresh) {
    BetterPanelView::Open(GetWorld());
    ASSERT_TRUE(BetterArtifacts::Raise(1));
    Refreshed();
    EXPECT_EQ(Text(Row(1, "Lv")), "lv.1");
    EXPECT_EQ(Text(Row(1, "Des")), "Soldiers dodge enemy attacks with a 2% chance");
    EXPECT_EQ(Text(Window("Progress/Count")), "1/10");
}

TEST_F(BetterPanelViewTest, NextButtonFlipsThePages) {
    BetterPanelView::Open(GetWorld());
    EXPECT_TRUE(Shown(Window("Page1")));
    EXPECT_FALSE(Shown(Window("Page2")));
    EXPECT_EQ(Text(Window("NextBtn/Label")), "Next Page");

    ASSERT_TRUE(Press(Window("NextBtn")).ok);
    EXPECT_FALSE(Shown(Window("Page1")));
    // Shown requires the whole parent chain to be active, so a visible row 8 also proves that
    // Page2 is on.
    EXPECT_TRUE(Shown(Row(8, "Name")));
    EXPECT_EQ(Text(Window("PageNumber")), "2/2");
    EXPECT_EQ(Text(Window("NextBtn/Label")), "Previous Page");

    // On the last page the same button leads back, which is why its label changed.
    ASSERT_TRUE(Press(Window("NextBtn")).ok);
    EXPECT_TRUE(Shown(Window("Page1")));
}

TEST_F(BetterPanelViewTest, CloseAndBackKeyCloseThePanel) {
    int closed = 0;
    BetterPanelView::Open(GetWorld(), [&closed] { ++closed; });
    ASSERT_TRUE(Press(Window("CloseBtn")).ok);
    // Closing is animated, so the window is checked after 15 frames, 0.5 s at 30 a second against
    // the 0.4 s it takes.
    Frames(kCloseFrames);
    EXPECT_FALSE(Shown(Window("")));
    EXPECT_EQ(closed, 1);

    // The panel is opened a second time with a new callback, so a total of 2 means that each
    // closing reported exactly once.
    BetterPanelView::Open(GetWorld(), [&closed] { ++closed; });
    ASSERT_TRUE(Back());
    Frames(kCloseFrames);
    EXPECT_FALSE(Shown(Window("")));
    EXPECT_FALSE(BetterPanelView::Place(GetWorld()).Panel().shown);
    EXPECT_EQ(closed, 2);
}

}  // namespace
}  // namespace gs::test
