/*
 * Checks what the battle HUD shows for the state behind it. EnterHud brings the HUD up; the tests
 * then write gold, timers, floors and hero values straight into the statics of CCommon and
 * CGameMode, let Refresh or StepSeconds run frames, and read labels, gauges and sprites by their
 * path under the HUD. Nothing is handed to the HUD directly, so a value written without a frame
 * after it has not reached the screen yet. Timers keep running in those frames, which is why
 * several checks leave a margin. State that set-up itself has to react to is written before
 * EnterHud.
 */
#include "BattleScreenTest.h"
#include "battle/CUnitBase.h"
#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UISprite.h"
#include "engine/util/NumberFormat.h"

namespace gs::test {
namespace {

using GameUIRefreshTest = BattleScreenTest;

TEST_F(GameUIRefreshTest, GoldAndGemsFollowWithinATenthOfASecond) {
    EnterHud();
    CCommon::boostExpTime = 100;  // running: no gems go to renew it
    CCommon::curGold = Decimal::Parse("1234567.00");
    CCommon::curGem = 1234;
    // No frame has run since the gold changed, so the label still holds its old text. This shows
    // that the later match comes from the running HUD and not from the assignment.
    EXPECT_NE(Text("Money/Gold/Amount"), CCommon::NumberToString(CCommon::curGold));
    StepSeconds(0.1);
    EXPECT_EQ(Text("Money/Gold/Amount"), CCommon::NumberToString(CCommon::curGold));
    EXPECT_EQ(Text("Money/Gems/Amount"), "1,234");
    // A second change shows that the labels keep following and are not filled just once.
    CCommon::curGem = 7;
    StepSeconds(0.1);
    EXPECT_EQ(Text("Money/Gems/Amount"), "7");
}

TEST_F(GameUIRefreshTest, SetUpNamesTheTowerAndDifficultyAndClearsTheBattleEnd) {
    // These flags are static and outlive a battle. They are raised before EnterHud so that set-up
    // has something to clear.
    CCommon::isClear = true;
    CCommon::isFail = true;
    CGameUI::HeroUp = true;
    EnterHud(1, enumDifficulty::hard);
    EXPECT_FALSE(CCommon::isClear);
    EXPECT_FALSE(CCommon::isFail);
    EXPECT_FALSE(CGameUI::HeroUp);
    EXPECT_EQ(Text("TopBar/TowerName"),
              CDataBase::GetText(CDataBase::GetTowerByIdx(1).name2TextCode));
    EXPECT_EQ(ColorOf("TopBar/TowerName"), (Color{0.8f, 1, 0.8f, 1}));
    EXPECT_EQ(Text("TopBar/Difficulty"), CDataBase::GetText("uidifficult3"));
    EXPECT_EQ(ColorOf("TopBar/Difficulty"), (Color{1, 0.2f, 0.2f, 1}));
    EXPECT_EQ(Hud("TopBar").RequireComponent<UISprite>().color, (Color{1, 0.78f, 0.78f, 1}));
    EXPECT_EQ(Text("Floor/Caption"), CDataBase::GetText("uiingamefloor"));
    EXPECT_EQ(Text("Floor/SealedCaption"), CDataBase::GetText("uiingameseal"));
    EXPECT_EQ(Text("SealBtn/Label"), CDataBase::GetText("uiingamenewseal"));
    EXPECT_EQ(Text("Menu/SoldierTab/Label"), CDataBase::GetText("uiingamemenusoldier"));
    EXPECT_EQ(Text("Menu/ShopClose/Label"), CDataBase::GetText("uiingamemenushop"));
    for (const char* mark :
         {"Menu/HeroTab/New", "Menu/SoldierTab/New", "Menu/ArtifactTab/New", "Menu/ShopTab/New"})
        EXPECT_FALSE(Hud(mark).ActiveSelf()) << mark;
}

TEST_F(GameUIRefreshTest, FloorCounterAndSealedCount) {
    // With 20 floors sealed the battle starts on floor 21. Tower 0 has 50 floors and the last is
    // the boss's, so the counter runs to 49.
    EnterHud(0, enumDifficulty::easy, 20);
    EXPECT_EQ(Text("Floor/Current"), "21 / 49");
    EXPECT_EQ(Text("Floor/SealedCount"), "20");
    // On the top floor the caption replaces the numbers altogether.
    CGameMode::ReachedFloor() = CGameMode::TopFloor();
    Refresh();
    EXPECT_EQ(Text("Floor/Current"), "Boss Floor");
}

TEST_F(GameUIRefreshTest, BossTowerShowsItsClockInsteadOfTheListButton) {
    EnterHud(7, enumDifficulty::normal);
    EXPECT_TRUE(Shown("BossClock"));
    EXPECT_FALSE(Shown("Side/BossTowerBtn"));
    // 247.5 s is 4 min 7.5 s and the fraction is dropped. The half second also absorbs the time
    // that passes while the frames run, so the text stays at 07.
    CCommon::bossTowerTimeLimit = 247.5f;
    Refresh();
    EXPECT_EQ(Text("BossClock"), "00:04:07");
    EXPECT_EQ(ColorOf("BossClock"), kWhite);
    CCommon::bossTowerTimeLimit = 19.7f;  // the clock runs on while the frames step
    Refresh();
    EXPECT_EQ(Text("BossClock"), "00:00:19");
    EXPECT_EQ(ColorOf("BossClock"), kRed);
}

TEST_F(GameUIRefreshTest, OrdinaryTowerShowsTheListButtonAndNoClock) {
    EnterHud(0);
    EXPECT_FALSE(Shown("BossClock"));
    EXPECT_TRUE(Shown("Side/BossTowerBtn"));
}

TEST_F(GameUIRefreshTest, BoosterGaugesShowWhileTheirTimeRuns) {
    EnterHud();
    CCommon::curGem = 0;  // the experience booster is renewed only with gems to pay
    // The full span of this booster is 1800 s, so 900 s left fills half the gauge.
    CCommon::boostExpTime = 900;
    CCommon::boostFairyTime = 0;
    Refresh();
    EXPECT_TRUE(Shown("Hero/Boosters/ExpBooster"));
    EXPECT_NEAR(Gauge("Hero/Boosters/ExpBooster").Value(), 0.5f, 0.01f);
    EXPECT_FALSE(Shown("Hero/Boosters/FairyBooster"));
    // The speed booster was renewed for the battle the moment the HUD came up.
    EXPECT_TRUE(Shown("Hero/Boosters/SpeedBooster"));
    EXPECT_NEAR(Gauge("Hero/Boosters/SpeedBooster").Value(), 1.0f, 0.01f);
    CCommon::boostExpTime = 0;
    // The fairy booster's full span is 3600 s, twice that of the experience booster, so 1800 s is
    // again one half.
    CCommon::boostFairyTime = 1800;
    Refresh();
    EXPECT_FALSE(Shown("Hero/Boosters/ExpBooster"));
    EXPECT_NEAR(Gauge("Hero/Boosters/FairyBooster").Value(), 0.5f, 0.01f);
}

TEST_F(GameUIRefreshTest, JumpGaugeFillsOverTheFiveSecondCoolDown) {
    EnterHud();
    EXPECT_FALSE(Shown("Floor/JumpGauge"));
    // Away from the half-way point, so a gauge emptying instead of filling shows.
    const struct {
        float coolTimeLeft;
        float filled;
    } cases[] = {{4.5f, 0.1f}, {2.5f, 0.5f}, {1.0f, 0.8f}};
    // The expected fill is 1 - left / 5: 4.5 s left gives 0.1, 2.5 s gives 0.5 and 1 s gives 0.8.
    for (const auto& c : cases) {
        CCommon::jumpCoolTime = c.coolTimeLeft;
        Refresh();
        EXPECT_TRUE(Shown("Floor/JumpGauge"));
        // Refresh runs frames, so the cool-down has moved on a little.
        EXPECT_NEAR(Gauge("Floor/JumpGauge").Value(), c.filled, 0.05f)
            << c.coolTimeLeft << " s left";
    }
}

TEST_F(GameUIRefreshTest, HeroExperienceLevelAndLife) {
    EnterHud();
    CPlayerHero& hero = CCommon::hero.at(0);
    // 30 / 80 is 0.375, which the label shows as a percentage with two decimals.
    hero.curExp = 30;
    hero.maxExp = 80;
    Refresh();
    EXPECT_NEAR(Gauge("Hero/Exp").Value(), 0.375f, 1e-6f);
    EXPECT_EQ(Text("Hero/Exp/Percent"), "37.50%");
    EXPECT_EQ(Text("Hero/LevelBadge/Level"), hero.unitData.level.ToString());
    EXPECT_EQ(Gauge("Hero/Life").Value(), 0.0f);  // no hero unit on the field
    // A maximum of zero cannot be divided by; the label has to fall back to zero instead of
    // showing a value that is not a number.
    hero.maxExp = 0;
    Refresh();
    EXPECT_EQ(Text("Hero/Exp/Percent"), "0.00%");

    // A unit far from the fight stands in for the hero.
    GameObject& stand =
        Resources::Load("Prefabs/Monster/N_slime_green")->Instantiate(GetWorld(), Vec3{0, 90, 0});
    stand.RequireComponent<CUnitBase>().curFloor = 40;
    stand.RequireComponent<CUnitBase>().hpRate = 0.4f;
    CGameMode::instance->Battle().SetHero(&stand);
    Refresh();
    EXPECT_NEAR(Gauge("Hero/Life").Value(), 0.4f, 1e-6f);
}

TEST_F(GameUIRefreshTest, DeadHeroShowsItsReviveCountDownOnTheHeadButton) {
    EnterHud();
    CPlayerHero& hero = CCommon::hero.at(0);
    // The cool-down is kept as the moment it ends, not as seconds left, hence GetNextTickTime.
    // 189.5 s ahead reads 03:09, the half second being dropped.
    hero.coolTime = CCommon::GetNextTickTime(189.5f);
    hero.coolTimeMax = 300;
    Refresh();
    EXPECT_EQ(Text("Hero/ReviveTime"), "03:09");
    EXPECT_TRUE(Shown("Hero/ReviveTime"));
    EXPECT_TRUE(Shown("Hero/Skull"));
    EXPECT_TRUE(Shown("Hero/OutLine"));
    EXPECT_TRUE(Button("Hero/HeadBtn").Interactable());
    // This gauge fills as the revival nears: 1 - 189.5 / 300 is about 0.37.
    EXPECT_NEAR(Gauge("Hero/HeadBtn/ReviveGauge").Value(), 1 - 189.5f / 300, 1e-4f);

    // Zero marks a living hero: the skull and the time go, the button cannot be pressed and the
    // gauge stands full.
    hero.coolTime = 0;  // alive
    Refresh();
    EXPECT_FALSE(Shown("Hero/Skull"));
    EXPECT_FALSE(Shown("Hero/ReviveTime"));
    EXPECT_FALSE(Button("Hero/HeadBtn").Interactable());
    EXPECT_EQ(Gauge("Hero/HeadBtn/ReviveGauge").Value(), 1.0f);
}

TEST_F(GameUIRefreshTest, DeadHeroWithoutAWaitShowsNoSkull) {
    EnterHud();
    CPlayerHero& hero = CCommon::hero.at(0);
    hero.coolTime = CCommon::GetNextTickTime(60);
    // The total wait is what the revive gauge divides by. With a total of zero the hero counts as
    // not waiting, even though the end of its cool-down still lies ahead.
    hero.coolTimeMax = 0;
    Refresh();
    EXPECT_FALSE(Shown("Hero/Skull"));
    EXPECT_FALSE(Button("Hero/HeadBtn").Interactable());
}

TEST_F(GameUIRefreshTest, HeadButtonShowsTheSelectedHero) {
    CCommon::curSelectedHeroIndex = 4;
    EnterHud();
    const UIButton& head = Button("Hero/HeadBtn");
    // The pictures look swapped against the button states on purpose. The button can be pressed
    // only while the hero is dead, so its enabled state carries the greyed picture and its
    // disabled state, that of a living hero, the normal one.
    EXPECT_EQ(head.SpriteFor(UIButton::State::Normal), "heroBtn_mage_disable");
    EXPECT_EQ(head.SpriteFor(UIButton::State::Hover), "heroBtn_mage_disable");
    EXPECT_EQ(head.SpriteFor(UIButton::State::Pressed), "heroBtn_mage_normal");
    EXPECT_EQ(head.SpriteFor(UIButton::State::Disabled), "heroBtn_mage_normal");
    const UIGauge& revive = Gauge("Hero/HeadBtn/ReviveGauge");
    const UISprite* background = revive.Background();
    const UISprite* foreground = revive.Foreground();
    ASSERT_TRUE(background != nullptr && foreground != nullptr);
    // The normal picture fills up over the greyed one, so the portrait regains its colour as the
    // revival nears.
    EXPECT_EQ(background->sprite, "heroBtn_mage_disable");
    EXPECT_EQ(foreground->sprite, "heroBtn_mage_normal");
}

TEST_F(GameUIRefreshTest, LevelUpEffectGreetsANewLevelForOneAndAHalfSeconds) {
    EnterHud();
    // The effect exists from the start but is switched off, so the search has to include inactive
    // objects.
    GameObject* effect =
        GetWorld().Find("UI Root/Camera/LvUpEft(Clone)", FindMode::IncludeInactive);
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_EQ(effect->FindChild("Label")->RequireComponent<UILabel>().Text(),
              CDataBase::GetText("uilevelup"));
    // The level is raised directly, with no experience gained, so the HUD has to notice the change
    // by itself.
    CCommon::hero.at(0).unitData.level += Decimal(1);
    Refresh();
    EXPECT_TRUE(effect->ActiveSelf());
    StepSeconds(1.6);
    EXPECT_FALSE(effect->ActiveSelf());
    // It hangs under the UI camera, and goes when the battle screen does.
    CModeControl::instance->Set("MinimapMode");
    // The mode change needs frames to take effect before the effect object can be gone.
    Step(2);
    EXPECT_EQ(GetWorld().Find("UI Root/Camera/LvUpEft(Clone)", FindMode::IncludeInactive), nullptr);
}

}  // namespace
}  // namespace gs::test
