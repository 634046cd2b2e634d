/*
 * Checks the small gauges over units and the tooltip window of the HUD's icons. The first tests
 * put a gauge in a bare world and look at two separate scales: that of the bar, which is the fill,
 * and that of its holder, which makes up for the scale of the parent. The monster test then runs
 * the real template in a battle. The tooltip tests hold and release icons through their event
 * trigger and look at the one window in CUiManager that all icons share, at its texts, its place
 * in the drawing order and its bounds.
 */
#include <algorithm>
#include <limits>

#include "BattleScreenTest.h"
#include "battle/CUnitMonster.h"
#include "core/CUiManager.h"
#include "data/CDataBase.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UiWidgetList.h"
#include "ui/battle/CGaugeBase.h"
#include "ui/battle/CToolTip.h"

namespace gs::test {
namespace {

// A gauge with its bar under a parent of the given scale, in a world of its own.
struct LoneGauge {
    // The members are initialised from top to bottom, so the world has to come first and each
    // parent before its child.
    World world;
    GameObject& parent = world.CreateObject("Monster");
    GameObject& holder = world.CreateObject("HpBar", &parent);
    GameObject& bar = world.CreateObject("Bar", &holder);
    CGaugeBase& gauge = holder.AddComponent<CGaugeBase>();

    explicit LoneGauge(Vec2 parentScale) {
        // No template fills in this reference here, so the bar is linked by hand.
        gauge.gauge = bar;
        parent.SetLocalScale(parentScale);
    }
};

void ExpectScale(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST(GaugeBaseTest, FillIsTheBarsWidthAndNeverMirrored) {
    LoneGauge lone({2, 2});
    lone.gauge.UpdateGauge(0.6f);
    ExpectScale(lone.bar.LocalScale(), {0.6f, 1});
    // A negative scale would draw the bar mirrored to the other side, so anything below zero
    // counts as empty.
    lone.gauge.UpdateGauge(-0.3f);
    ExpectScale(lone.bar.LocalScale(), {0, 1});
    // A value that is not a number, such as zero life over zero maximum, fails ordinary
    // comparisons and has to end up as empty too.
    lone.gauge.UpdateGauge(std::numeric_limits<float>::quiet_NaN());
    ExpectScale(lone.bar.LocalScale(), {0, 1});
}

TEST(GaugeBaseTest, KeepsItsSizeUnderParentsOfOtherScales) {
    struct Case {
        Vec2 parent;
        Vec2 gauge;
    };
    // The holder takes 2 divided by the parent's scale, so that the product stays 2: 1.5 x 1.333
    // is 2. For a mirrored parent -3 x -2/3 is 2 as well, which also turns the gauge back the
    // right way.
    const Case cases[] = {
        {{1.5f, 1.5f}, {2 / 1.5f, 2 / 1.5f}},
        {{-3, 3}, {-2.0f / 3, 2.0f / 3}},  // an elite facing the other way
        {{2, 3}, {1, 1}},                  // either scale at 2 leaves the gauge as it is
        {{-2, 2}, {1, 1}},
    };
    for (const Case& c : cases) {
        LoneGauge lone(c.parent);
        lone.world.StepFixed();
        ExpectScale(lone.holder.LocalScale(), c.gauge);
    }
}

TEST(GaugeBaseTest, ShowingTheGaugeAgainResetsItsScale) {
    LoneGauge lone({1.5f, 1.5f});
    lone.world.StepFixed();
    // The holder now has the scale 1.333 made for a parent of 1.5. A parent at scale 2 gets no
    // correction, so without a reset on showing, that old value would stay.
    lone.holder.SetActive(false);
    lone.parent.SetLocalScale({2, 2});
    lone.holder.SetActive(true);
    // No frame is run before this check: the reset has to happen in the activation itself.
    ExpectScale(lone.holder.LocalScale(), {1, 1});
}

using MonsterGaugeTest = BattleScreenTest;

TEST_F(MonsterGaugeTest, LifeGaugeTemplateFollowsAMonstersLife) {
    EnterHud();
    GameObject& monster =
        Resources::Load("Prefabs/Monster/N_slime_green")->Instantiate(GetWorld(), Vec3{0, 90, 0});
    // The gauge is made a child of the monster, and that alone tells it whose life to follow.
    GameObject& holder =
        Resources::Load("ui/Battle/MonsterLifeGauge")->Instantiate(GetWorld(), &monster);
    auto& unit = monster.RequireComponent<CUnitMonster>();
    unit.curFloor = 40;  // far from every soldier
    unit.maxHP = 100;
    unit.curHP = 25;
    Step(2);
    GameObject& bar = *holder.FindChild("Bar");
    ExpectScale(bar.LocalScale(), {0.25f, 1});
    unit.curHP = 100;
    Step(1);
    ExpectScale(bar.LocalScale(), {1, 1});

    unit.scale = 3;  // an elite: the gauge keeps the ordinary monster's size on screen
    unit.SetDirection(1);
    Step(1);
    // This is the scale with all parents counted in: 3 x 2/3 gives 2. The positive x also shows
    // that the gauge is not mirrored with its monster.
    ExpectScale(holder.LossyScale(), {2, 2});
}

class ToolTipTest : public BattleScreenTest {
  protected:
    // The trigger names its handlers as strings, and the CToolTip on the same object answers to
    // them.
    static constexpr const char* kIcon = R"({ "name": "Icon", "components": [
        { "type": "UISprite", "fields": { "sprite": "icon_star", "size": [48, 48] } },
        { "type": "UIEventTrigger", "fields": { "onPress": "ActiveToolTip", "onRelease": "InActiveToolTip" } },
        { "type": "CToolTip" } ] })";

    // The icon is hung under the HUD found by its scene path, so EnterHud has to come first.
    GameObject& MakeIcon(const std::string& title, const std::string& description) {
        GameObject& icon = Prefab::Parse(kIcon, "ui/Test/Icon")
                               ->Instantiate(GetWorld(), GetWorld().Find(CGameUI::kScenePath));
        icon.RequireComponent<CToolTip>().SetTooltip(title, description);
        return icon;
    }
    static void Hold(GameObject& icon) {
        // The event goes straight to the trigger, so neither the position of the icon nor what
        // covers it matters.
        icon.RequireComponent<UIEventTrigger>().OnPointerDown({});
    }
    static void Release(GameObject& icon) {
        icon.RequireComponent<UIEventTrigger>().OnPointerUp({});
    }
    static GameObject& Window() { return *CUiManager::instance->toolTip; }
    // In this class the name hides the fixture's Shown: it takes a label and gives its text, not a
    // path and its visibility.
    static std::string Shown(const ObjectRef& label) {
        return label->RequireComponent<UILabel>().Text();
    }
};

TEST_F(ToolTipTest, ShowsWhileTheIconIsHeldWithTheLatestIconsTexts) {
    EnterHud();
    GameObject& sword = MakeIcon("Sword", "Cuts");
    GameObject& shield = MakeIcon("Shield", "Blocks");
    EXPECT_FALSE(Window().ActiveSelf());
    Log::Clear();
    Hold(sword);
    EXPECT_TRUE(Window().ActiveSelf());
    // The shield got its texts last, yet the sword's are shown, so the window is filled at the
    // press and not by SetTooltip.
    EXPECT_EQ(Shown(CUiManager::instance->title), "Sword");
    EXPECT_EQ(Shown(CUiManager::instance->description), "Cuts");
    Release(sword);
    EXPECT_FALSE(Window().ActiveSelf());
    Hold(shield);
    EXPECT_EQ(Shown(CUiManager::instance->title), "Shield");
    EXPECT_EQ(Shown(CUiManager::instance->description), "Blocks");
    Release(shield);
    // One pair for each hold, in this order. Any further log line since the Clear would fail the
    // comparison.
    EXPECT_EQ(Log::Take(), (std::vector<std::string>{"Enable", "Disable", "Enable", "Disable"}));
}

TEST_F(ToolTipTest, BoosterIconsExplainThemselves) {
    EnterHud();
    const CToolTip& exp = Hud("Hero/Boosters/ExpBooster/Icon").RequireComponent<CToolTip>();
    EXPECT_EQ(exp.toolTipTitle, CDataBase::GetText("uishopitemname5"));
    EXPECT_EQ(exp.toolTipDescription, CDataBase::GetText("uishopiteminfo6"));
    const CToolTip& fairy = Hud("Hero/Boosters/FairyBooster/Icon").RequireComponent<CToolTip>();
    EXPECT_EQ(fairy.toolTipTitle, CDataBase::GetText("uishopitemname2"));
}

TEST_F(ToolTipTest, TheWindowDrawsAboveTheHudAndStaysOnTheScreen) {
    EnterHud();
    GameObject& corner = MakeIcon("Speed booster", "Doubles the battle's speed for a while");
    corner.SetLocalPosition({-350, 620, 0});  // the top-left corner, over the hero panel
    Hold(corner);
    std::vector<UiWidgetEntry> drawn;
    // The list comes in drawing order, so a later entry is painted over an earlier one.
    CollectWidgets(UIRoot::Find(GetWorld())->Owner(), drawn);
    const auto window = std::find_if(drawn.begin(), drawn.end(), [](const UiWidgetEntry& entry) {
        return &entry.widget->Owner() == &Window();
    });
    // The search result is dereferenced below, so the test has to stop here if the window is not
    // drawn at all.
    ASSERT_NE(window, drawn.end());
    const auto hud = GetWorld().Find(CGameUI::kScenePath);
    // From the window to the end of the list no widget may belong to the HUD; one that did would
    // be painted over the tooltip.
    for (auto entry = window; entry != drawn.end(); ++entry) {
        EXPECT_FALSE(entry->widget->Owner().IsChildOf(*hud)) << entry->widget->Owner().Path();
    }
    // The screen is 720 by 1280 with its origin in the centre, so its edges lie at 360 and 640 on
    // either side.
    const RectF frame = window->rect;
    EXPECT_GE(frame.x, -360);
    EXPECT_LE(frame.Right(), 360);
    EXPECT_GE(frame.y, -640);
    EXPECT_LE(frame.Top(), 640);
}

}  // namespace
}  // namespace gs::test
