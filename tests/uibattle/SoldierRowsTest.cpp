/*
 * Presses the buttons of the battle HUD's soldier page and compares its rows with the unit table
 * in CDataBase and the running progress in CCommon. Cases open the tab, write levels, prices, gold
 * and gems straight into the static CCommon state, then refresh and read texts, sprites, colours
 * and buttons by their path. A refresh therefore stands between setting state and reading it,
 * except after a press, whose effect on label or gold can be read at once. Expected prices come
 * from a trial run of the progress calculation that is undone afterwards.
 */
#include "BattleScreenTest.h"
#include "battle/BattleContext.h"
#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/ui/UISprite.h"
#include "engine/util/NumberFormat.h"
#include "ui/battle/CSoldierListItem.h"
#include "ui/battle/CToolTip.h"

namespace gs::test {
namespace {

// Index of a unit whose first level costs gems and whose later levels cost gold. It addresses the
// HUD row, CCommon::unit and CDataBase::unit() alike, so the three have to stay in the same order.
constexpr size_t kGemRow = 12;

class SoldierRowsTest : public BattleScreenTest {
  protected:
    // The HUD with the soldier tab open.
    void OpenSoldierTab() {
        EnterHud();
        // A failed ASSERT leaves just this helper, and the calling case runs on with the tab
        // closed, so its own checks fail as well.
        ASSERT_TRUE(Press("Menu/SoldierTab").ok);
        Refresh();
    }
    static std::string Row(size_t row, std::string_view part = {}) {
        std::string path = "Menu/SoldierPage/List/Content/Grid/SoldierRow" + std::to_string(row);
        // Row(1, "Limit") gives the path ending in SoldierRow1/Limit; without a part the path
        // names the row itself.
        return part.empty() ? path : path + "/" + std::string(part);
    }
    std::string Sprite(const std::string& path) {
        return Hud(path).RequireComponent<UISprite>().sprite;
    }
    // Gold for the next `levels` levels of `row`, each at the price of its own level.
    static Decimal PriceOfLevels(size_t row, int levels) {
        // The trial raises the real level, so the whole progress state is saved first and put back
        // before returning.
        const ProgressState before = CCommon::State();
        Decimal total;
        for (int step = 0; step < levels; ++step) {
            // The price is added before the level goes up: two levels cost the present price plus
            // the price at the next level.
            total += CCommon::unit[row].price;
            CCommon::unit[row].level += Decimal(1);
            // Recalculates the unit's price for its new level; without this the next step would
            // add the old price again.
            CCommon::Calc();
        }
        CCommon::RestoreState(before);
        return total;
    }
};

TEST_F(SoldierRowsTest, TabShowsOneRowPerSoldierTypeAndItsCloseButtonClosesIt) {
    // Opened by hand instead of through OpenSoldierTab, because the page has to be seen closed
    // before the press.
    EnterHud();
    EXPECT_FALSE(Shown("Menu/SoldierPage"));
    ASSERT_TRUE(Press("Menu/SoldierTab").ok);
    Refresh();
    EXPECT_TRUE(Shown("Menu/SoldierPage"));
    EXPECT_TRUE(Shown("Menu/SoldierClose"));
    EXPECT_EQ(CGameUI::instance()->soldierListItem.size(), CDataBase::unit().size());
    EXPECT_EQ(Text(Row(0, "Name")), CDataBase::GetText(CDataBase::unit()[0].nameTextID));
    EXPECT_EQ(Sprite(Row(3, "Icon")),
              "soldierIcon_" + std::to_string(CDataBase::unit()[3].iconIndex));
    ASSERT_TRUE(Press("Menu/SoldierClose").ok);
    Step();
    EXPECT_FALSE(Shown("Menu/SoldierPage"));
    EXPECT_FALSE(Shown("Menu/SoldierClose"));
    CGameUI::instance()->OnMainToggleCloseBtn();  // nothing open: nothing changes
    EXPECT_FALSE(Shown("Menu/SoldierPage"));
}

TEST_F(SoldierRowsTest, RefreshPushesTheTypesRecord) {
    OpenSoldierTab();
    CPlayerUnit& unit = CCommon::unit[1];
    // The figures are picked to show the formatting: 2.25, 9876.5 and 1.125 are exact in binary
    // and lie halfway between two shown values, and each is expected to round up.
    unit.level = Decimal(7);
    unit.spawnTime = 2.25f;
    unit.spawnTimeMax = 9;
    unit.power = Decimal(12345);
    unit.maxHP = Decimal::Parse("9876.5");
    unit.moveSpeed = 1.125f;
    unit.price = Decimal(4500);
    unit.metal = 3;
    BattleContext::Of(GetWorld()).unitCnt[1] = 4;
    // With no gold the price of 4500 can't be paid, which turns it red and disables the button
    // checked further down.
    CCommon::curGold = 0;
    CGameUI::instance()->UpdateUI();
    EXPECT_EQ(Text(Row(1, "Level")), "LV. 7");
    EXPECT_EQ(Text(Row(1, "Appear/Text")), CDataBase::GetText("uiapeartime") + "2.3");
    // The gauge shows spawnTime as a share of spawnTimeMax: 2.25 / 9 = 0.25.
    EXPECT_FLOAT_EQ(Hud(Row(1, "Appear")).RequireComponent<UIGauge>().Value(), 0.25f);
    EXPECT_EQ(Text(Row(1, "stat/statBg_1/Dmg")), "12,345");
    EXPECT_EQ(Text(Row(1, "stat/statBg_2/Life")), "9,877");
    EXPECT_EQ(Text(Row(1, "stat/statBg_3/Speed")), "1.13");
    EXPECT_EQ(Text(Row(1, "UpBtn/Price")), "4.50K");
    EXPECT_EQ(Text(Row(1, "Limit")), "( 4 / 10 )");
    EXPECT_EQ(Text(Row(1, "Medal/Count")), "X 3");
    EXPECT_EQ(ColorOf(Row(1, "UpBtn/Price")), kRed);
    EXPECT_FALSE(Button(Row(1, "UpBtn")).Interactable());
    EXPECT_EQ(Sprite(Row(1, "UpBtn/icon")), "coin");
}

TEST_F(SoldierRowsTest, ActiveSkillBoostsRaiseTheShownStats) {
    OpenSoldierTab();
    CPlayerUnit& unit = CCommon::unit[0];
    unit.level = Decimal(3);
    unit.power = Decimal(100);
    unit.maxHP = Decimal(1000);
    unit.moveSpeed = 1;
    auto& active = CCommon::activeSkillCodeValue;
    // The boost table is static, so entries left in it would add to the sums expected here.
    active.clear();
    active["unit_power"] = Decimal(10);
    active["all_power"] = Decimal(5);
    active["unit_boost"] = Decimal(20);
    active["all_boost"] = Decimal(15);
    active["unit_speed"] = Decimal(50);
    CGameUI::instance()->UpdateUI();
    // Damage adds up both power and both boost entries, 10 + 5 + 20 + 15 = 50 percent. Life takes
    // just the two boosts, 20 + 15 = 35, and speed takes unit_speed alone.
    EXPECT_EQ(Text(Row(0, "stat/statBg_1/Dmg")), "150");     // 100 x (1 + 50 / 100)
    EXPECT_EQ(Text(Row(0, "stat/statBg_2/Life")), "1,350");  // 1000 x (1 + 35 / 100)
    EXPECT_EQ(Text(Row(0, "stat/statBg_3/Speed")), "1.50");
    active.clear();
}

TEST_F(SoldierRowsTest, GemRowIsBoughtWithGemsThenPaysGold) {
    OpenSoldierTab();
    CCommon::unit[kGemRow].price = Decimal(300);
    // One gem short while gold is plentiful, so a row that looked at the gold would wrongly be
    // enabled.
    CCommon::curGem = 299;
    CCommon::curGold = Decimal(1'000'000);
    Refresh();
    const CUnitData& data = CDataBase::unit()[kGemRow];
    EXPECT_EQ(Sprite(Row(kGemRow, "UpBtn/icon")), "gem");
    EXPECT_EQ(ColorOf(Row(kGemRow, "UpBtn/Price")), kRed);
    EXPECT_FALSE(Press(Row(kGemRow, "UpBtn")).ok);
    EXPECT_EQ(Text(Row(kGemRow, "UpBtn/Label")), CDataBase::GetText("uibuy"));
    // Before the unit is bought, its row shows the power and life of the unit table.
    EXPECT_EQ(Text(Row(kGemRow, "stat/statBg_1/Dmg")), FormatNumber(data.power, "#,##0"));
    EXPECT_EQ(Text(Row(kGemRow, "stat/statBg_2/Life")), FormatNumber(data.hp, "#,##0"));

    // Exactly the price: the comparison has to include equality.
    CCommon::curGem = 300;
    Refresh();
    EXPECT_EQ(ColorOf(Row(kGemRow, "UpBtn/Price")), kWhite);
    ASSERT_TRUE(Press(Row(kGemRow, "UpBtn")).ok);
    EXPECT_EQ(CCommon::curGem, 0);
    EXPECT_EQ(CCommon::unit[kGemRow].level, Decimal(1));
    EXPECT_EQ(CCommon::curGold, Decimal(1'000'000));
    EXPECT_EQ(Text(Row(kGemRow, "UpBtn/Label")), CDataBase::GetText("uilevelup"));
    Refresh();
    EXPECT_EQ(Sprite(Row(kGemRow, "UpBtn/icon")), "coin");
    // Read before the press, since the purchase raises the level and with it the price.
    const Decimal goldPrice = CCommon::unit[kGemRow].price;
    ASSERT_TRUE(Press(Row(kGemRow, "UpBtn")).ok);
    EXPECT_EQ(CCommon::curGold, Decimal(1'000'000) - goldPrice);
    EXPECT_EQ(CCommon::unit[kGemRow].level, Decimal(2));
}

TEST_F(SoldierRowsTest, TenLevelsStopPayingWhenTheGoldRunsOut) {
    OpenSoldierTab();
    // One level, leaving gold for ten more: the x10 button appears.
    CCommon::curGold = PriceOfLevels(0, 1) + CCommon::unit[0].price * Decimal(100);
    Refresh();
    const Decimal start = CCommon::unit[0].level;
    ASSERT_TRUE(Press(Row(0, "UpBtn")).ok);
    ASSERT_TRUE(Shown(Row(0, "Upgrade10Btn")));
    // The sum starts from the level reached by the first press. Ten levels are granted on gold for
    // nine, and the balance ends at zero instead of going negative.
    CCommon::curGold = PriceOfLevels(0, 9);
    ASSERT_TRUE(Press(Row(0, "Upgrade10Btn")).ok);
    EXPECT_EQ(CCommon::unit[0].level, start + Decimal(10));
    EXPECT_EQ(CCommon::curGold, Decimal::Zero);
    EXPECT_FALSE(Shown(Row(0, "Upgrade10Btn")));  // no gold left for ten more
}

TEST_F(SoldierRowsTest, BulkButtonsFollowTheGoldAndGoAfterFiveGameSeconds) {
    OpenSoldierTab();
    const Decimal next = PriceOfLevels(0, 2) - PriceOfLevels(0, 1);  // the price after one level
    // After the first level, ten times the next price is left: enough for the x10 button, too
    // little for x100.
    CCommon::curGold = PriceOfLevels(0, 1) + next * Decimal(10);
    Refresh();
    ASSERT_TRUE(Press(Row(0, "UpBtn")).ok);
    EXPECT_TRUE(Shown(Row(0, "Upgrade10Btn")));
    EXPECT_FALSE(Shown(Row(0, "Upgrade100Btn")));
    EXPECT_EQ(Text(Row(0, "Upgrade10Btn/Label")), CDataBase::GetText("uilevelup"));

    CCommon::boostSpeedTime = 100;
    CCommon::boostSpeedTimeMulti = 2;  // game time at twice the real time
    Step(1);
    // At double speed 2.3 real seconds are 4.6 game seconds, inside the limit of five; the further
    // 0.3 bring it to 5.2.
    StepSeconds(2.3);
    EXPECT_TRUE(Shown(Row(0, "Upgrade10Btn")));
    StepSeconds(0.3);
    EXPECT_FALSE(Shown(Row(0, "Upgrade10Btn")));

    CCommon::curGold = CCommon::unit[0].price * Decimal(1000);
    Refresh();
    ASSERT_TRUE(Press(Row(0, "UpBtn")).ok);
    EXPECT_TRUE(Shown(Row(0, "Upgrade100Btn")));
    ASSERT_TRUE(Press("Menu/SoldierClose").ok);  // a closed tab takes them away at once
    Step();
    ASSERT_TRUE(Press("Menu/SoldierTab").ok);
    Step();
    // The gold still covers both bulk purchases, so opening the tab again doesn't bring the
    // buttons back by itself.
    EXPECT_FALSE(Shown(Row(0, "Upgrade10Btn")));
    EXPECT_FALSE(Shown(Row(0, "Upgrade100Btn")));
}

TEST_F(SoldierRowsTest, HealersShowTheirHealingInPlaceOfDamage) {
    OpenSoldierTab();
    for (size_t row = 0; row < CDataBase::unit().size(); ++row) {
        // Healers are listed by index and not read from the unit table, so reordering the table
        // means changing this line too.
        const bool healer = row == 4 || row == 9 || row == 14;
        EXPECT_EQ(Text(Row(row, "stat/statBg_1/Label")),
                  CDataBase::GetText(healer ? "uiheal" : "uipower"))
            << row;
        EXPECT_EQ(Sprite(Row(row, "stat/statBg_1/Sprite")), healer ? "icon_heal" : "icon_DMG")
            << row;
        EXPECT_EQ(Text(Row(row, "stat/statBg_2/Label")), CDataBase::GetText("uihp")) << row;
    }
}

TEST_F(SoldierRowsTest, IconTooltipNamesAndDescribesTheType) {
    OpenSoldierTab();
    const CToolTip* tip = Hud(Row(2, "Icon")).GetComponent<CToolTip>();
    // Stops the case here when the icon has no tooltip, as the next lines dereference it.
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->toolTipTitle, CDataBase::GetText(CDataBase::unit()[2].nameTextID));
    EXPECT_EQ(tip->toolTipDescription, CDataBase::GetText(CDataBase::unit()[2].descTextID));
}

}  // namespace
}  // namespace gs::test
