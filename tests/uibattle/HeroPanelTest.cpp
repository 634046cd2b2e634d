/*
 * Checks the hero tab and the skill buttons of the battle HUD: hiring heroes, reviving and
 * selecting them, upgrading skills and using them. Tests prepare the heroes in CCommon::hero, open
 * the tab with OpenHeroTab and then press buttons by paths built from hero and slot numbers. A
 * press changes gems, gold, levels or cool-downs at once, while most rows show it only after the
 * next Refresh. Using a skill also needs a hero on the field, so those tests call PlaceHero after
 * the tab is open. Prices are tried one below and exactly at the limit, since both gems and gold
 * buy at equality here.
 */
#include <string>
#include <string_view>
#include <vector>

#include "BattleScreenTest.h"
#include "battle/CUnitHero.h"
#include "battle/GameCenterLink.h"
#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "engine/util/NumberFormat.h"
#include "ui/battle/CGameHeroInfo.h"
#include "ui/battle/CGamePopManager.h"
#include "ui/battle/CToolTip.h"
#include "ui/battle/CUseSkillBtn.h"

namespace gs::test {
namespace {

// These numbers index CCommon::hero and the hero table alike and also end the names of the rows in
// the list, so one constant serves for all three.
constexpr int kKnight = 0;
constexpr int kDefender = 1;
constexpr int kAssassin = 2;  // 500 gems
constexpr int kPaladin = 5;   // given by the fourth boss tower
constexpr int kShaman = 7;    // its first active skill stops at level 10

class HeroPanelTest : public BattleScreenTest {
  protected:
    // The battle's HUD with the hero tab open.
    void OpenHeroTab() {
        EnterHud();
        // A failed assertion leaves only this helper, not the test that called it, so later
        // failures in that test may stem from here.
        ASSERT_TRUE(Press("Menu/HeroTab").ok);
        Refresh();
    }
    // Without a part this is the row itself, which is what a lookup of the row's own component
    // needs.
    static std::string Row(int hero, std::string_view part = "") {
        std::string path = "HeroPage/Scroll/List/Hero" + std::to_string(hero);
        return part.empty() ? path : path + "/" + std::string(part);
    }
    static std::string SkillRow(int hero, int slot, std::string_view part) {
        return Row(hero, "Skills/Skill" + std::to_string(slot) + "/" + std::string(part));
    }
    // This is the button in the battle that fires the skill, unlike SkillRow, which leads to the
    // upgrade line inside the hero's row.
    static std::string SkillButton(int slot) {
        return "UseSkill/Skill" + std::to_string(slot) + "/Button";
    }
    static void Own(int hero) {
        // A level of zero means the hero is not hired. Setting runs after the level is written so
        // that it works with the new one.
        CCommon::hero.at(static_cast<size_t>(hero)).unitData.level = 1;
        CCommon::hero.at(static_cast<size_t>(hero)).Setting();
    }
    void PlaceHero() {
        // The battle exists only once the HUD is up, so this has to follow OpenHeroTab or
        // EnterHud.
        CGameMode::instance->SetHero(1, {0, 0});
        Step(1);
        ASSERT_NE(CUnitHero::InBattle(), nullptr);
    }
    // The achievements unlocked from now on.
    std::vector<std::string>& RecordAchievements() {
        // The hook writes into this fixture and may be called only while the test lives. The
        // reference returned below shows later unlocks without being fetched again.
        GameCenterLink::unlockAchievement = [this](std::string_view id) {
            achievements_.emplace_back(id);
        };
        return achievements_;
    }
    static CGamePopManager& Popups() { return *CGamePopManager::instance(); }
    bool SkillButtonShown(int slot) {
        // A slot that has no object at all counts as not shown, so a test can ask for any slot.
        GameObject* bar = Hud("UseSkill").FindChild("Skill" + std::to_string(slot));
        return bar != nullptr && bar->ActiveSelf();
    }

  private:
    std::vector<std::string> achievements_;
};

TEST_F(HeroPanelTest, GemHeroIsUnlockedForExactlyItsPrice) {
    OpenHeroTab();
    EXPECT_TRUE(Shown(Row(kAssassin, "InActive")));
    EXPECT_FALSE(Shown(Row(kAssassin, "Active")));
    EXPECT_EQ(Text(Row(kAssassin, "InActive/Button/Price")), "500");
    EXPECT_EQ(Text(Row(kAssassin, "Lv")), "LV. 0");

    // One gem short: the button refuses the press, so no gems and no level change hands.
    CCommon::curGem = 499;
    Refresh();
    EXPECT_FALSE(Press(Row(kAssassin, "InActive/Button")).ok);
    EXPECT_EQ(CCommon::hero[kAssassin].unitData.level, Decimal(0));

    CCommon::curGem = 500;
    Refresh();
    const auto& achievements = RecordAchievements();
    ASSERT_TRUE(Press(Row(kAssassin, "InActive/Button")).ok);
    EXPECT_EQ(achievements, (std::vector<std::string>{"hirehero"}));
    EXPECT_EQ(CCommon::curGem, 0);
    EXPECT_EQ(CCommon::hero[kAssassin].unitData.level, Decimal(1));
    // The power is there straight after the purchase, before any refresh, so a new hero never
    // stands with empty stats.
    EXPECT_GT(CCommon::hero[kAssassin].unitData.power, Decimal(0));
    Refresh();
    EXPECT_TRUE(Shown(Row(kAssassin, "Active")));
    EXPECT_FALSE(Shown(Row(kAssassin, "InActive")));
    EXPECT_EQ(Text(Row(kAssassin, "Lv")), "LV. 1");
}

TEST_F(HeroPanelTest, BossRewardHeroNamesItsBossTowerAndIsNeverSold) {
    OpenHeroTab();
    EXPECT_FALSE(Shown(Row(kPaladin, "InActive/Button")));
    ASSERT_TRUE(Shown(Row(kPaladin, "InActive/Condition")));
    // Tower 10 gives the paladin; it is the fourth boss tower (7, 8, 9, 10).
    EXPECT_EQ(Text(Row(kPaladin, "InActive/Condition/Label")),
              CDataBase::GetText("uibosstowerclearreward") + "4");
    CCommon::curGem = 100000;
    // With no button to press, the handler is called directly: it has to refuse the sale by
    // itself, however many gems there are.
    Hud(Row(kPaladin)).RequireComponent<CGameHeroInfo>().OnUnlockHeroBtn();
    EXPECT_EQ(CCommon::curGem, 100000);
    EXPECT_EQ(CCommon::hero[kPaladin].unitData.level, Decimal(0));
}

TEST_F(HeroPanelTest, RowShowsStatsMedalsAndTheHeroColour) {
    CCommon::hero[kKnight].unitData.metal = 3;
    OpenHeroTab();
    const CPlayerUnit& knight = CCommon::hero[kKnight].unitData;
    EXPECT_EQ(Text(Row(kKnight, "Name")), CDataBase::GetText("heroname0"));
    EXPECT_EQ(Text(Row(kKnight, "Medal/Count")), "X 3");
    // The power is rounded down before it is formatted, so the row never shows more than the hero
    // has.
    EXPECT_EQ(Text(Row(kKnight, "Active/Stats/Damage")),
              FormatNumber(Decimal::Floor(knight.power), "#,##0"));
    EXPECT_EQ(Text(Row(kKnight, "Active/Stats/Speed")), FormatNumber(knight.moveSpeed, "N2"));
    const Color defender = ColorOf(Row(kDefender, "Name"));
    EXPECT_FLOAT_EQ(defender.r, 0.565f);
    EXPECT_FLOAT_EQ(defender.g, 0.631f);
    EXPECT_FLOAT_EQ(defender.b, 0.91f);
}

TEST_F(HeroPanelTest, FallenHeroCountsDownOffersReviveAndCannotBeSelected) {
    Own(kDefender);
    OpenHeroTab();
    // 125 s ahead reads 02:05.
    CCommon::hero[kDefender].coolTime = CCommon::GetNextTickTime(125);
    CCommon::hero[kDefender].coolTimeMax = 600;
    Refresh();
    EXPECT_TRUE(Shown(Row(kDefender, "Active/ReviveGauge")));
    EXPECT_EQ(Text(Row(kDefender, "Active/ReviveGauge/Time")), "02:05");
    // This gauge shows the time left, 125 / 600 or about 0.21, and so empties as the hero
    // recovers. The one on the HUD's head button runs the other way.
    EXPECT_NEAR(Gauge(Row(kDefender, "Active/ReviveGauge")).Value(), 125.0f / 600, 1e-3);
    EXPECT_FALSE(Press(Row(kDefender, "Active/SelectBtn")).ok);
    EXPECT_EQ(CCommon::curSelectedHeroIndex, kKnight);

    ASSERT_TRUE(Press(Row(kDefender, "Active/ReviveBtn")).ok);
    EXPECT_TRUE(Popups().isActiveRevivePop);
    // The pop-up gets the hero of the row, not the selected one, which is still the knight.
    EXPECT_EQ(Popups().heroIndex, kDefender);
    EXPECT_EQ(Popups().revivePrice, 2);  // under ten minutes left

    CCommon::hero[kDefender].coolTime = 0;
    Refresh();
    EXPECT_FALSE(Shown(Row(kDefender, "Active/ReviveGauge")));
    EXPECT_FALSE(Shown(Row(kDefender, "Active/ReviveBtn")));
}

TEST_F(HeroPanelTest, SelectingAHeroSwapsTheHeroInBattleAndItsSkillButtons) {
    Own(kDefender);
    // Each hero knows one skill in a different slot, so the swap of the buttons can be seen: slot
    // 1 for the knight, slot 3 for the defender.
    CCommon::hero[kKnight].skillLevel[1] = 1;
    CCommon::hero[kDefender].skillLevel[3] = 2;
    OpenHeroTab();
    PlaceHero();
    EXPECT_TRUE(SkillButtonShown(1));
    EXPECT_FALSE(SkillButtonShown(3));

    ASSERT_TRUE(Press(Row(kDefender, "Active/SelectBtn")).ok);
    Refresh();
    EXPECT_EQ(CCommon::curSelectedHeroIndex, kDefender);
    EXPECT_EQ(CCommon::curHeroIdx, kDefender);
    EXPECT_TRUE(Hud(Row(kDefender, "Active/SelectBtn")).RequireComponent<UIToggle>().Value());
    EXPECT_FALSE(Hud(Row(kKnight, "Active/SelectBtn")).RequireComponent<UIToggle>().Value());
    EXPECT_FALSE(SkillButtonShown(1));
    ASSERT_TRUE(SkillButtonShown(3));
    // Each button keeps the place of its slot, 144 apart from -216 for slot 1: -216 + 2 x 144 is
    // 72. Slots that are not learnt leave a gap and are not closed up.
    EXPECT_EQ(Hud("UseSkill/Skill3").LocalPosition().x, 72.0f);
    // The icon is found in two steps: the slot gives the hero's skill id, and the skill's data
    // gives the icon number.
    const CSkillData* skill = CDataBase::GetSkillDataByID(CDataBase::hero()[kDefender].skillId[3]);
    EXPECT_EQ(Hud("UseSkill/Skill3/Button/icon").RequireComponent<UISprite>().sprite,
              "skill_icon_" + std::to_string(skill->iconIndex));
}

TEST_F(HeroPanelTest, UpgradingASkillSpendsGoldAndShowsItsButton) {
    OpenHeroTab();
    ASSERT_TRUE(Press(Row(kKnight, "SkillBtn")).ok);
    Refresh();
    // A skill of level zero has no button in the battle, and this hero has learnt none yet.
    for (int slot = 1; slot <= 4; ++slot) EXPECT_FALSE(SkillButtonShown(slot)) << slot;
    // The price is copied because the upgrade below raises the stored one, and the two are
    // compared afterwards.
    const Decimal price = CCommon::hero[kKnight].skillPrice[1];
    EXPECT_EQ(Text(SkillRow(kKnight, 1, "Lv")), CDataBase::GetText("uilock"));
    EXPECT_EQ(Text(SkillRow(kKnight, 1, "UpgradeBtn/Price/Amount")),
              CCommon::NumberToString(price));
    CCommon::curGold = price - Decimal(1);
    Refresh();
    EXPECT_FALSE(Press(SkillRow(kKnight, 1, "UpgradeBtn")).ok);
    const auto& achievements = RecordAchievements();

    // The exact price is enough and leaves no gold. The mark for something new is up because an
    // upgrade can now be paid for.
    CCommon::curGold = price;
    Refresh();
    EXPECT_TRUE(Shown(Row(kKnight, "New")));
    ASSERT_TRUE(Press(SkillRow(kKnight, 1, "UpgradeBtn")).ok);
    EXPECT_EQ(achievements, (std::vector<std::string>{"learnskill"}));
    EXPECT_EQ(CCommon::curGold, Decimal(0));
    EXPECT_EQ(CCommon::hero[kKnight].skillLevel[1], 1);
    EXPECT_GT(CCommon::hero[kKnight].skillPrice[1], price);
    // The button is there without a Refresh and with no hero placed: learning the skill is what
    // brings it up.
    EXPECT_TRUE(SkillButtonShown(1));
    EXPECT_FALSE(SkillButtonShown(2));
    EXPECT_EQ(Hud("UseSkill/Skill1").LocalPosition().x, -216.0f);
    Refresh();
    EXPECT_EQ(Text(SkillRow(kKnight, 1, "Lv")), "LV. 1");
    // With the gold spent there is nothing left to buy, so the mark goes down again.
    EXPECT_FALSE(Shown(Row(kKnight, "New")));
}

TEST_F(HeroPanelTest, UpgradeStopsAtTheSkillsTopLevel) {
    Own(kShaman);
    CCommon::hero[kKnight].skillLevel[1] = 20;
    CCommon::hero[kShaman].skillLevel[1] = 10;
    // The levels were written directly, so the values that depend on them are worked out again
    // before the tab reads them.
    CCommon::Calc();
    OpenHeroTab();
    // With gold without limit, only the top level can be what blocks an upgrade.
    CCommon::curGold = Decimal::Max;
    ASSERT_TRUE(Press(Row(kKnight, "SkillBtn")).ok);
    ASSERT_TRUE(Press(Row(kShaman, "SkillBtn")).ok);
    Refresh();
    EXPECT_EQ(Text(SkillRow(kKnight, 1, "Lv")), "LV. MAX");
    // A skill that stops early keeps showing its number; the word MAX belongs to level 20. The
    // upgrade is refused in both cases.
    EXPECT_EQ(Text(SkillRow(kShaman, 1, "Lv")), "LV. 10");
    EXPECT_FALSE(Press(SkillRow(kKnight, 1, "UpgradeBtn")).ok);
    EXPECT_FALSE(Press(SkillRow(kShaman, 1, "UpgradeBtn")).ok);
    // Another skill of the same hero can still be bought, so the limit belongs to the skill and
    // not to the hero.
    EXPECT_TRUE(Press(SkillRow(kShaman, 2, "UpgradeBtn")).ok);
}

TEST_F(HeroPanelTest, SkillTooltipShowsTheValuesOfItsLevel) {
    OpenHeroTab();
    ASSERT_TRUE(Press(Row(kKnight, "SkillBtn")).ok);
    // War cry: value 20 + 4 a level, running 15 s + 0.5 s a level.
    const auto tipAt = [&](int level) {
        CCommon::hero[kKnight].skillLevel[1] = level;
        Refresh();
        Log::Clear();
        return Hud(SkillRow(kKnight, 1, "Icon")).RequireComponent<CToolTip>().toolTipDescription;
    };
    // The texts below are compared word for word, so the language is fixed first.
    CDataBase::SetLanguage(enumLanguage::english);
    EXPECT_EQ(tipAt(1), "For [ffbb00]15[-] s, soldiers' attack +[ffbb00]20%[-]");
    // Levels count from the first: two steps above it add 2 x 4 to 20 for 28%, and 2 x 0.5 s to 15
    // for 16 s.
    EXPECT_EQ(tipAt(3), "For [ffbb00]16[-] s, soldiers' attack +[ffbb00]28%[-]");
    EXPECT_EQ(tipAt(0), tipAt(1));  // a locked skill tells what its first level gives
}

TEST_F(HeroPanelTest, ReadySkillFiresAndCoolingSkillOffersTheReset) {
    int64_t now = kFixedTicks;
    // The clock reads the local variable by reference, so cool-downs move on only where the test
    // adds to now, however many frames run.
    TickTime::SetClock([&now] { return now; });
    CCommon::hero[kKnight].skillLevel[1] = 1;
    OpenHeroTab();
    EXPECT_FALSE(Press(SkillButton(1)).ok);  // no hero on the field yet
    PlaceHero();
    Refresh();
    ASSERT_TRUE(Press(SkillButton(1)).ok);
    // What is stored is the moment the skill will be ready, so an unchanged value later proves
    // that it has not fired again.
    const Decimal readyAt = CCommon::hero[kKnight].skillCoolTime[1];
    EXPECT_GT(readyAt, TickTime::Now());
    auto& button = Hud("UseSkill/Skill1").RequireComponent<CUseSkillBtn>();
    // The effect and the cool-down start together when the skill is used.
    EXPECT_TRUE(button.isCoolTime);
    EXPECT_TRUE(button.isActiveTime);

    const float coolTime = CDataBase::GetSkillDataByID(2)->coolTime;
    // A quarter of the cool-down passes, turned from seconds into ticks. The gauge fills towards
    // ready, so it should stand at 0.25.
    now += static_cast<int64_t>(coolTime / 4 * TickTime::kTicksPerSecond);
    Refresh();
    EXPECT_NEAR(button.coolTimeGauge->Value(), 0.25f, 0.01f);

    EXPECT_FALSE(Popups().isActiveResetSkillCoolPop);
    // A cooling skill still takes the press, but the press leads to the paid reset and does not
    // fire the skill.
    ASSERT_TRUE(Press(SkillButton(1)).ok);
    EXPECT_TRUE(Popups().isActiveResetSkillCoolPop);
    EXPECT_EQ(CCommon::hero[kKnight].skillCoolTime[1], readyAt);  // not fired again

    // Paying for the reset readies the skill at once; otherwise its cool-down runs out.
    CCommon::curGem = 15;
    Popups().OnPopResetSkillCoolBtn();
    Refresh();
    EXPECT_FALSE(button.isCoolTime);
    EXPECT_EQ(button.coolTimeGauge->Value(), 1.0f);
    ASSERT_TRUE(Press(SkillButton(1)).ok);
    const Decimal readyAgainAt = CCommon::hero[kKnight].skillCoolTime[1];
    // The clock has moved since the first use, so firing again gives a later moment than before.
    EXPECT_GT(readyAgainAt, readyAt);
    // This time the whole cool-down passes on the clock and no gems are involved.
    now += static_cast<int64_t>(coolTime * TickTime::kTicksPerSecond);
    Refresh();
    EXPECT_FALSE(button.isCoolTime);
    ASSERT_TRUE(Press(SkillButton(1)).ok);
    EXPECT_GT(CCommon::hero[kKnight].skillCoolTime[1], readyAgainAt);
    // The skill was ready, so the press fired it. The pop-up, closed by the payment, has not come
    // back.
    EXPECT_FALSE(Popups().isActiveResetSkillCoolPop);
}

}  // namespace
}  // namespace gs::test
