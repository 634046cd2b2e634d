// The HUD builds a label text only when what it shows changed: every change a player can cause
// between two refreshes must still show at the next one, and a label written by someone else is
// put right again.
#include <functional>
#include <string>
#include <vector>

#include "BattleScreenTest.h"
#include "core/CCommon.h"
#include "core/NumberNotation.h"
#include "data/CDataBase.h"
#include "engine/ui/UILabel.h"
#include "engine/util/NumberFormat.h"

namespace gs::test {
namespace {

// Each test brings the HUD to known texts, then changes one input at a time in shared static
// state, runs a single refresh and reads the label again, so only that refresh can have brought
// the new text.
class HudChangesTest : public BattleScreenTest {
  protected:
    // Notation, language and skill boosts are static and outlive a test, so they go back to
    // letters, English and none before the next one starts.
    void TearDown() override {
        SetNumberNotation(NumberNotation::Letters);
        CDataBase::SetLanguage(enumLanguage::english);
        CCommon::activeSkillCodeValue.clear();
        BattleScreenTest::TearDown();
    }
    // The HUD with the soldier tab open and row 1 owned.
    void OpenSoldierTab() {
        CCommon::boostExpTime = 100;  // running: no gems go to renew it
        EnterHud();
        ASSERT_TRUE(Press("Menu/SoldierTab").ok);
        CPlayerUnit& unit = CCommon::unit[1];
        unit.level = Decimal(7);
        // 2.25 lies on a rounding edge: the label shows tenths and must read 2.3, while 2.24, a
        // hundredth less, reads 2.2.
        unit.spawnTime = 2.25f;
        unit.power = Decimal(12345);
        unit.price = Decimal(4500);
        CCommon::curGold = Decimal(2'500'000);
        // The values above went straight into the data, so the labels need this refresh before a
        // test can compare against them.
        RefreshNow();
    }
    static std::string Row(std::string_view part) {
        return "Menu/SoldierPage/List/Content/Grid/SoldierRow1/" + std::string(part);
    }
    static std::string Slot(int num, std::string_view part) {
        return "Menu/ShopPage/List/Content/Grid/ShopItem" + std::to_string(num) + "/" +
               std::string(part);
    }
    // One HUD refresh and nothing else (the battle does not run on).
    static void RefreshNow() { CGameUI::instance()->UpdateUI(); }
};

TEST_F(HudChangesTest, NotationAndLanguageShowAtTheNextRefresh) {
    OpenSoldierTab();
    ASSERT_EQ(Text(Row("UpBtn/Price")), "4.50K");
    ASSERT_EQ(Text("Money/Gold/Amount"), "2.5M");
    // The price and the gold keep their values here, so a HUD that compared only the numbers would
    // leave the old text standing.
    SetNumberNotation(NumberNotation::Scientific);
    RefreshNow();
    EXPECT_EQ(Text(Row("UpBtn/Price")), ScientificText(Decimal(4500)));
    EXPECT_EQ(Text("Money/Gold/Amount"), ScientificText(Decimal(2'500'000)));
    SetNumberNotation(NumberNotation::Letters);
    RefreshNow();
    EXPECT_EQ(Text(Row("UpBtn/Price")), "4.50K");

    const std::string english = Text(Row("Appear/Text"));
    CDataBase::SetLanguage(enumLanguage::german);
    RefreshNow();
    EXPECT_EQ(Text(Row("Appear/Text")), CDataBase::GetText("uiapeartime") + "2.3");
    // If both languages had the same words, a stale label would pass the check above; this rules
    // that out.
    EXPECT_NE(Text(Row("Appear/Text")), english);
}

TEST_F(HudChangesTest, EveryChangedInputShowsAtTheNextRefresh) {
    OpenSoldierTab();
    CPlayerUnit& unit = CCommon::unit[1];
    CPlayerHero& hero = CCommon::hero.at(0);
    struct Change {
        const char* what;
        std::function<void()> make;
        std::string path;
        std::function<std::string()> expected;
    };
    // The rows run in order on the same state, so moving one can break another. The boost of 10
    // takes the power of 12345 to 13579.5, shown as 13,580, and the row after it clears the boost.
    // 5.0 and 5 are equal as numbers but print differently, so a comparison by value alone would
    // keep the old text. The last row changes no data at all and expects the 999 left by the gold
    // row.
    const std::vector<Change> changes = {
        {"spawn delay", [&] { unit.spawnTime = 2.24f; }, Row("Appear/Text"),
         [] { return CDataBase::GetText("uiapeartime") + "2.2"; }},
        {"level", [&] { unit.level = Decimal(8); }, Row("Level"), [] { return "LV. 8"; }},
        {"price", [&] { unit.price = Decimal(4510); }, Row("UpBtn/Price"), [] { return "4.51K"; }},
        {"damage boost", [] { CCommon::activeSkillCodeValue["unit_power"] = Decimal(10); },
         Row("stat/statBg_1/Dmg"), [] { return "13,580"; }},
        {"boost gone", [] { CCommon::activeSkillCodeValue.clear(); }, Row("stat/statBg_1/Dmg"),
         [] { return "12,345"; }},
        {"medals", [&] { unit.metal = 2; }, Row("Medal/Count"), [] { return "X 2"; }},
        {"same level, other scale", [&] { hero.unitData.level = Decimal::Parse("5.0"); },
         "Hero/LevelBadge/Level", [] { return "5.0"; }},
        {"scale back", [&] { hero.unitData.level = Decimal(5); }, "Hero/LevelBadge/Level",
         [] { return "5"; }},
        {"gold", [] { CCommon::curGold = Decimal(999); }, "Money/Gold/Amount",
         [] { return "999"; }},
        {"label written elsewhere",
         [this] { Hud("Money/Gold/Amount").RequireComponent<UILabel>().SetText("x"); },
         "Money/Gold/Amount", [] { return "999"; }},
    };
    for (const Change& change : changes) {
        change.make();
        RefreshNow();
        EXPECT_EQ(Text(change.path), change.expected()) << change.what;
    }
}

TEST_F(HudChangesTest, ShopGoldInfoFollowsNotationLanguageAndClearedFloors) {
    CCommon::boostExpTime = 100;
    EnterHud();
    ASSERT_TRUE(Press("Menu/ShopTab").ok);
    // Reads language, notation and gold value at the moment of the call, so the same helper gives
    // the right text after each change below.
    const auto goldInfo = [] {
        return CDataBase::GetText("uishopiteminfo3") + " : " +
               CCommon::NumberToString(CCommon::GetGoldBuyValue());
    };
    CCommon::maxFloor[1][0] += 40;  // enough gold per purchase for a letter or an exponent
    RefreshNow();
    ASSERT_EQ(Text(Slot(1, "Info")), goldInfo());
    SetNumberNotation(NumberNotation::Scientific);
    RefreshNow();
    EXPECT_EQ(Text(Slot(1, "Info")), goldInfo());
    EXPECT_NE(Text(Slot(1, "Info")).find('e'), std::string::npos);
    CCommon::maxFloor[1][0] += 10;
    RefreshNow();
    EXPECT_EQ(Text(Slot(1, "Info")), goldInfo());
    CDataBase::SetLanguage(enumLanguage::french);
    RefreshNow();
    EXPECT_EQ(Text(Slot(1, "Info")), goldInfo());
    // The text ids run two ahead of the slot numbers: slot 0 takes name 2, as slot 1 takes info 3
    // above.
    EXPECT_EQ(Text(Slot(0, "Name")), CDataBase::GetText("uishopitemname2"));
    EXPECT_EQ(Text(Slot(0, "buyBtn/Label")), CDataBase::GetText("uibuy"));
}

}  // namespace
}  // namespace gs::test
