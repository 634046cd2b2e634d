/*
 * Drives the HUD's artifact tab through its widgets and checks the labels against CCommon and the
 * CDataBase table. Tests first fill CCommon's artifact list and gems, then open the tab. After a
 * later change to that shared state they run frames, since the widgets show it only once the HUD
 * has refreshed. Presses then go through the button paths, so a disabled button shows up as a
 * failed press and a paid one as fewer gems.
 */
#include "BattleScreenTest.h"
#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/ui/UISprite.h"
#include "ui/battle/CArtifactItem.h"
#include "ui/battle/CEftGetArtifact.h"
#include "ui/battle/CToolTip.h"

namespace gs::test {
namespace {

constexpr int kIronSword = 1;      // row 0: +5 % soldier attack per level, drawable
constexpr size_t kSaintsRow = 19;  // artifact 20: only from the second boss tower

class ArtifactRowsTest : public BattleScreenTest {
  protected:
    void OpenArtifactTab() {
        // The HUD must exist before its tab can be pressed, and the refresh afterwards fills the
        // rows. A failed ASSERT here returns from this helper alone, so the calling test would
        // still run on.
        EnterHud();
        ASSERT_TRUE(Press("Menu/ArtifactTab").ok);
        Refresh();
    }
    // Rows are numbered from 0 in table order while artifact ids start at 1, so artifact 20 is row
    // 19. With no part given, the path is the row itself.
    static std::string Row(size_t row, std::string_view part = {}) {
        std::string path = "Menu/ArtifactPage/List/Content/Grid/ArtifactRow" + std::to_string(row);
        return part.empty() ? path : path + "/" + std::string(part);
    }
    // Adds straight to the list, with no payment and no check for a duplicate id.
    static void Own(int id, int level) { CCommon::artifactList.push_back({id, level}); }
    static void OwnEveryDrawable() {
        // Artifacts already in the list are skipped, so no id is entered twice; those with a
        // getStyle other than 0 are left out because a draw cannot give them.
        for (const CArtifactData& data : CDataBase::artifact())
            if (data.getStyle == 0 && CCommon::GetArtifactByID(data.id) == nullptr) Own(data.id, 1);
    }
    // Counted from the table, so the expected totals follow the data when artifacts are added.
    static int DrawableCount() {
        int total = 0;
        for (const CArtifactData& data : CDataBase::artifact()) total += data.getStyle == 0 ? 1 : 0;
        return total;
    }
    GameObject* DrawNotice() { return GetWorld().Find("UI Root/Camera/GetArtifactEft(Clone)"); }
};

TEST_F(ArtifactRowsTest, DrawCostsTenAndFifteenMorePerArtifactOwned) {
    Own(kIronSword, 1);
    Own(2, 1);
    Own(3, 1);
    OpenArtifactTab();
    CGameUI& hud = *CGameUI::instance();
    // 10 + 3 * 15 = 55 with three owned; the fourth brings it to 10 + 4 * 15 = 70.
    EXPECT_EQ(hud.artifactGemNeed, 55);
    EXPECT_EQ(Text("Menu/ArtifactPage/DrawBtn/Price"), "55");
    EXPECT_EQ(Text("Menu/ArtifactPage/Count"), "(3/" + std::to_string(DrawableCount()) + ")");

    // One gem short of the price: the button must refuse the press as well as turn its label red.
    CCommon::curGem = 54;
    Refresh();
    EXPECT_FALSE(Press("Menu/ArtifactPage/DrawBtn").ok);
    EXPECT_EQ(ColorOf("Menu/ArtifactPage/DrawBtn/Label"), kRed);

    CCommon::curGem = 100;
    Refresh();
    EXPECT_EQ(ColorOf("Menu/ArtifactPage/DrawBtn/Label"), kWhite);
    ASSERT_TRUE(Press("Menu/ArtifactPage/DrawBtn").ok);
    ASSERT_EQ(CCommon::artifactList.size(), 4u);
    // The draw is random, so the checks below follow whichever artifact was appended last. Nothing
    // else is added to the list while this reference is in use.
    const CArtifact& drawn = CCommon::artifactList.back();
    EXPECT_EQ(drawn.level, 1);
    EXPECT_EQ(CDataBase::GetArtifactDataByID(drawn.id)->getStyle, 0);
    EXPECT_EQ(CCommon::curGem, 45);
    EXPECT_EQ(hud.artifactGemNeed, 70);
    EXPECT_EQ(Text("Menu/ArtifactPage/Count"), "(4/" + std::to_string(DrawableCount()) + ")");
    // Turns the id, which starts at 1, into the row and table index.
    const size_t row = static_cast<size_t>(drawn.id - 1);
    EXPECT_EQ(Text(Row(row, "Level")),
              "LV. 1/" + std::to_string(CDataBase::artifact()[row].maxLevel));

    GameObject* notice = DrawNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->FindChild("Name")->GetComponent<UILabel>()->Text(),
              CDataBase::GetText(CDataBase::artifact()[row].nameTextCode));
    StepSeconds(2.2);
    EXPECT_EQ(DrawNotice(), nullptr);
}

TEST_F(ArtifactRowsTest, LevelUpPriceGrowsWithTheLevel) {
    // From level 1 on the price is 5 + 15 * (level - 1), so level 10 costs 5 + 135 = 140. Level 0
    // costs the same as level 1.
    const std::pair<int, int> prices[] = {{0, 5}, {1, 5}, {2, 20}, {3, 35}, {10, 140}};
    for (const auto& [level, price] : prices)
        EXPECT_EQ(CArtifactItem::LevelUpPrice(level), price) << level;
}

TEST_F(ArtifactRowsTest, LevelUpPaysGemsUpToTheMaximum) {
    const int maxLevel = CDataBase::artifact()[0].maxLevel;
    Own(kIronSword, 2);
    CCommon::curGem = 19;
    OpenArtifactTab();
    EXPECT_EQ(Text(Row(0, "ActivePanel/UpBtn/Price")), "20");
    EXPECT_EQ(ColorOf(Row(0, "ActivePanel/UpBtn/Price")), kRed);
    EXPECT_FALSE(Press(Row(0, "ActivePanel/UpBtn")).ok);

    // A frame is enough for the row to accept the press once the gems cover the price of 20.
    CCommon::curGem = 100;
    Step();
    ASSERT_TRUE(Press(Row(0, "ActivePanel/UpBtn")).ok);
    EXPECT_EQ(CCommon::curGem, 80);
    EXPECT_EQ(CCommon::GetArtifactByID(kIronSword)->level, 3);
    EXPECT_EQ(Text(Row(0, "Level")), "LV. 3/" + std::to_string(maxLevel));
    EXPECT_EQ(Text(Row(0, "ActivePanel/UpBtn/Price")), "35");

    // The level is written behind the HUD's back, so UpdateArtifact has to redraw the row before
    // the press. The last step up must then hide the button and recolour the row.
    CCommon::GetArtifactByID(kIronSword)->level = maxLevel - 1;
    CCommon::curGem = 1000;
    CGameUI::instance()->UpdateArtifact();
    Step();
    ASSERT_TRUE(Press(Row(0, "ActivePanel/UpBtn")).ok);
    EXPECT_EQ(CCommon::GetArtifactByID(kIronSword)->level, maxLevel);
    EXPECT_FALSE(Shown(Row(0, "ActivePanel/UpBtn")));
    EXPECT_EQ(Hud(Row(0, "bg")).GetComponent<UISprite>()->color, (Color{0.705f, 0.941f, 1, 1}));
}

TEST_F(ArtifactRowsTest, RowsShowWhetherTheArtifactIsOwnedAndWhereBossOnesComeFrom) {
    Own(kIronSword, 4);
    OpenArtifactTab();
    EXPECT_TRUE(Shown(Row(0, "ActivePanel")));
    EXPECT_FALSE(Shown(Row(0, "InActivePanel")));
    EXPECT_FALSE(Shown(Row(1, "ActivePanel")));
    EXPECT_TRUE(Shown(Row(1, "InActivePanel")));
    EXPECT_FALSE(Shown(Row(1, "InActivePanel/Message")));
    EXPECT_EQ(Text(Row(1, "Level")), "LV. 0/" + std::to_string(CDataBase::artifact()[1].maxLevel));
    // The second boss tower in table order rewards it.
    EXPECT_TRUE(Shown(Row(kSaintsRow, "InActivePanel/Message")));
    EXPECT_EQ(Text(Row(kSaintsRow, "InActivePanel/Message")),
              CDataBase::GetText("uibosstowerclearreward") + "2");

    const CToolTip* tip = Hud(Row(0, "iconBg/icon")).GetComponent<CToolTip>();
    EXPECT_EQ(tip->toolTipTitle, CDataBase::GetText("artifactname1"));
    // Level 4 at 5 % a level gives 20 %, and the placeholder in the text must have been replaced
    // by it.
    EXPECT_NE(tip->toolTipDescription.find("20%"), std::string::npos) << tip->toolTipDescription;
    EXPECT_EQ(tip->toolTipDescription.find("[value]"), std::string::npos);
}

TEST_F(ArtifactRowsTest, WithEveryDrawableOwnedTheDrawButtonGoes) {
    OwnEveryDrawable();
    OpenArtifactTab();
    // Far more gems than a draw costs, so a missing button cannot be put down to the price.
    CCommon::curGem = 100000;
    Refresh();
    CGameUI& hud = *CGameUI::instance();
    EXPECT_TRUE(hud.IsGetAllArtifact());
    EXPECT_FALSE(Shown("Menu/ArtifactPage/DrawBtn"));
    const std::string total = std::to_string(DrawableCount());
    EXPECT_EQ(Text("Menu/ArtifactPage/Count"), "(" + total + "/" + total + ")");
    EXPECT_EQ(CCommon::GetArtifactByID(static_cast<int>(kSaintsRow) + 1), nullptr);  // boss-only
    const size_t owned = CCommon::artifactList.size();
    const int gems = CCommon::curGem;
    hud.OnRandomArtifact();  // 3000 tries find nothing new
    EXPECT_EQ(CCommon::artifactList.size(), owned);
    EXPECT_EQ(CCommon::curGem, gems);
}

}  // namespace
}  // namespace gs::test
