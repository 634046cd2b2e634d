// The console reaches any registered component by class: fields through its Fields(), declared
// operations, rows by their scene order, keys through the window's input path, and clear errors
// for what is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BootedConsole.h"
#include "console/ComponentBindings.h"
#include "console/ConsoleWorld.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/util/Decimal.h"

namespace gs {
namespace {

// A component with one field for each form the console reads or writes, one operation and a
// counter for back presses, so the tests need no game screen.
class ConsoleProbe : public Component {
  public:
    int count = 3;
    float speed = 0.5f;
    Decimal price = Decimal::Parse("12.50");
    std::string title = "probe";
    bool open = false;
    std::vector<int> levels{1, 2};
    ObjectRef target;
    int backPresses = 0;

    // The names given here are the ones console paths use. backPresses is not among them, so the
    // console cannot reach it.
    void Fields(FieldVisitor& f) override {
        f("count", count)("speed", speed)("price", price)("title", title)("open", open)(
            "levels", levels)("target", target);
    }
    // Returns the new count, which the console prints after OK.
    int Add(int amount) { return count += amount; }
    // The handler is registered with this component as its owner, through the UI root of the
    // component's world.
    void ListenForBack() {
        UIRoot::Find(GetWorld())->Events().PushBackHandler(*this, [this] { ++backPresses; });
    }
};

class ComponentBindingsTest : public BootedConsole {
  protected:
    void SetUp() override {
        BootedConsole::SetUp();
        ComponentRegistry::Register<ConsoleProbe>("ConsoleProbe");
        // Only Add is declared, so another name such as Remove is refused as an unknown operation.
        DeclareOperation<ConsoleProbe>("ConsoleProbe", "Add", &ConsoleProbe::Add);
    }
    // Rows of a list: probes under one parent, named by their order.
    std::vector<ConsoleProbe*> MakeRows(int count) {
        GameObject& list = ConsoleWorld().CreateObject("ProbeList");
        std::vector<ConsoleProbe*> rows;
        for (int i = 0; i < count; ++i) {
            GameObject& row = ConsoleWorld().CreateObject("Row" + std::to_string(i), &list);
            rows.push_back(&row.AddComponent<ConsoleProbe>());
            // The count tells the row: 0, 10, 20 and so on. An answer of 20 can only come from row
            // 2.
            rows.back()->count = 10 * i;
        }
        return rows;
    }
};

TEST_F(ComponentBindingsTest, FieldsReadAndWriteInTheirConsoleForms) {
    // MakeRows sets the count of row 0 to 0, which is why the first case starts from 0 and not
    // from the class's 3.
    ConsoleProbe& probe = *MakeRows(1).front();
    probe.target = &probe.Owner();
    struct Case {
        const char* field;
        const char* before;
        const char* value;
        const char* after;
    };
    // The values also show the forms: a decimal keeps its digits (3.000 stays 3.000), a text takes
    // the rest of the line with its space, and a list may be typed with spaces but is printed
    // without.
    for (const Case& c : std::vector<Case>{{"count", "0", "7", "7"},
                                           {"speed", "0.5", "2.25", "2.25"},
                                           {"price", "12.50", "3.000", "3.000"},
                                           {"title", "probe", "two words", "two words"},
                                           {"open", "false", "true", "true"},
                                           {"levels", "[1,2]", "[4, 5, 6]", "[4,5,6]"}}) {
        SCOPED_TRACE(c.field);
        const std::string path = std::string("ConsoleProbe.") + c.field;
        EXPECT_EQ(RunConsoleLine("get " + path), std::string("OK ") + c.before);
        EXPECT_EQ(RunConsoleLine("set " + path + " " + c.value), "OK");
        EXPECT_EQ(RunConsoleLine("get " + path), std::string("OK ") + c.after);
    }
    // Looks at the component itself, so the console cannot merely have echoed back what it was
    // given.
    EXPECT_EQ(probe.count, 7);
    // A reference is shown as the name of its object and cannot be set from text.
    EXPECT_EQ(RunConsoleLine("get ConsoleProbe.target"), "OK Row0");
    EXPECT_EQ(RunConsoleLine("set ConsoleProbe.target x"),
              "ERR 'ConsoleProbe.target' is read-only");
    EXPECT_TRUE(RunConsoleLine("set ConsoleProbe.count 1.5").starts_with("ERR "));
    EXPECT_TRUE(RunConsoleLine("set ConsoleProbe.open maybe").starts_with("ERR "));
    // The refused 1.5 was not rounded or partly stored.
    EXPECT_EQ(probe.count, 7);
    EXPECT_EQ(RunConsoleLine("get ConsoleProbe.colour"), "ERR ConsoleProbe has no field 'colour'");
}

TEST_F(ComponentBindingsTest, RowsAreCountedInListOrderAndOperationsRunOnTheRow) {
    std::vector<ConsoleProbe*> rows = MakeRows(3);
    EXPECT_EQ(RunConsoleLine("get ConsoleProbe[2].count"), "OK 20");
    // Row 1 starts at 10, so adding 5 gives 15, and row 0 must stay untouched.
    EXPECT_EQ(RunConsoleLine("call ConsoleProbe[1].Add 5"), "OK 15");
    EXPECT_EQ(rows[1]->count, 15);
    EXPECT_EQ(rows[0]->count, 0);
    // Without a row number the first live one answers.
    rows[0]->Owner().SetActive(false);
    // Row 0 is inactive now, so the path without a number goes to row 1: 15 + 1 = 16. A numbered
    // path still counts inactive rows, as the next line shows.
    EXPECT_EQ(RunConsoleLine("call ConsoleProbe.Add 1"), "OK 16");
    EXPECT_EQ(RunConsoleLine("get ConsoleProbe[0].count"), "OK 0");

    // Three rows end at [2]. The message also tells how many there are and that no template makes
    // this class, so the reader knows where rows come from.
    EXPECT_EQ(
        RunConsoleLine("get ConsoleProbe[3].count"),
        "ERR no ConsoleProbe[3] (3 in the scene; no template makes one; the game adds it in code)");
    // A missing argument and one of the wrong type each get their own message.
    EXPECT_EQ(RunConsoleLine("call ConsoleProbe[1].Add"), "ERR takes 1 argument(s)");
    EXPECT_EQ(RunConsoleLine("call ConsoleProbe[1].Add x"), "ERR 'x' is not a 32-bit whole number");
    EXPECT_EQ(RunConsoleLine("call ConsoleProbe.Remove"),
              "ERR ConsoleProbe has no operation 'Remove'");
}

TEST_F(ComponentBindingsTest, AMissingComponentNamesWhatMakesIt) {
    // The screen does not exist yet after the boot, so both get and call name the prefab that
    // would make it.
    EXPECT_EQ(RunConsoleLine("get CGameUI.boosterMaxTime"),
              "ERR no CGameUI (made by Prefabs/UI/GameUI)");
    EXPECT_EQ(RunConsoleLine("call CGameUI.UpdateUI"),
              "ERR no CGameUI (made by Prefabs/UI/GameUI)");
    ASSERT_EQ(RunConsoleLine("call CModeControl.Set GameMode"), "OK");
    // The tick lets the mode change take effect; the same two requests then find the screen.
    ASSERT_EQ(RunConsoleLine("tick 1"), "OK");
    EXPECT_EQ(RunConsoleLine("get CGameUI.boosterMaxTime"), "OK 1800");
    EXPECT_EQ(RunConsoleLine("call CGameUI.UpdateUI"), "OK");
    // Paths other bindings know keep their meaning.
    EXPECT_EQ(RunConsoleLine("get CdkeyReward.auto_seal_toggle_bool"), "OK false");
}

// The battle screens' rows answer the forms QA scripts use.
TEST_F(ComponentBindingsTest, BattleRowsBuyThroughTheirOwnOperations) {
    ASSERT_EQ(RunConsoleLine("set difficulty 0"), "OK");
    ASSERT_EQ(RunConsoleLine("call CModeControl.Set GameMode"), "OK");
    ASSERT_EQ(RunConsoleLine("tick 2"), "OK");
    // Plenty of gold and gems, so that no purchase below fails for its price.
    ASSERT_EQ(RunConsoleLine("set curGold 1000000"), "OK");
    ASSERT_EQ(RunConsoleLine("set curGem 1000"), "OK");
    EXPECT_EQ(RunConsoleLine("call CSoldierListItem[0].OnLvUpBtn"), "OK");
    // One purchase takes the unit from level 1 to 2, and the ten-level one then to 12.
    EXPECT_EQ(RunConsoleLine("get unit[0].level"), "OK 2");
    EXPECT_EQ(RunConsoleLine("call CSoldierListItem[0].OnUpgrade10Btn"), "OK");
    EXPECT_EQ(RunConsoleLine("get unit[0].level"), "OK 12");
    EXPECT_EQ(RunConsoleLine("call CGameUI.IsGetAllArtifact"), "OK false");
    EXPECT_EQ(RunConsoleLine("call CGameUI.OnRandomArtifact"), "OK");
    // The artifact is random, so the test asks only that the list is no longer empty.
    EXPECT_NE(RunConsoleLine("get artifactList"), "OK []");
    // The hero is unlocked before it is selected; the index read below shows that the selection
    // took hold.
    EXPECT_EQ(RunConsoleLine("call CGameHeroInfo[1].OnUnlockHeroBtn"), "OK");
    EXPECT_EQ(RunConsoleLine("call CGameHeroInfo[1].OnSelectHeroBtn"), "OK");
    EXPECT_EQ(RunConsoleLine("get curSelectedHeroIndex"), "OK 1");
}

// The lobby's infinity screen, the report pop and the game service answer the same forms.
TEST_F(ComponentBindingsTest, LobbyScreensAnswerByClassAndRow) {
    ASSERT_EQ(RunConsoleLine("call CModeControl.Set MinimapMode"), "OK");
    ASSERT_EQ(RunConsoleLine("tick 2"), "OK");
    EXPECT_EQ(RunConsoleLine("call CMinimapUI.OnInfinityTowerBtn"), "OK");
    // The screen opened by the button is looked for only after the game has run on.
    ASSERT_EQ(RunConsoleLine("tick 2"), "OK");
    // The all-time tab gives span 0 and the weekly one 1. The two are asked with and without [0],
    // and with a single screen both forms reach the same one.
    EXPECT_EQ(RunConsoleLine("call CInfinityTowerLobbyUI[0].OnAllTimeRankTabBtn"), "OK");
    EXPECT_EQ(RunConsoleLine("get CInfinityTowerLobbyUI[0].lbTimeSpan"), "OK 0");
    EXPECT_EQ(RunConsoleLine("call CInfinityTowerLobbyUI.OnWeeklyRankTabBtn"), "OK");
    EXPECT_EQ(RunConsoleLine("get CInfinityTowerLobbyUI.lbTimeSpan"), "OK 1");  // week
    EXPECT_EQ(RunConsoleLine("call CInfinityTowerLobbyUI.OnBackBtn"), "OK");
    ASSERT_EQ(RunConsoleLine("tick 2"), "OK");
    // The back button has led from the infinity screen to the lobby again.
    EXPECT_EQ(RunConsoleLine("mode"), "OK MinimapMode");

    EXPECT_EQ(RunConsoleLine("call CMinimapUI.OnReportToKingBtn"), "OK");
    ASSERT_EQ(RunConsoleLine("tick 2"), "OK");
    EXPECT_EQ(RunConsoleLine("call CReportPop[0].SetRewardQnty 7"), "OK");
    EXPECT_EQ(RunConsoleLine("get CReportPop[0].medalQnty"), "OK 7");
    // Setting the total by hand leaves the four category counts at zero.
    EXPECT_EQ(RunConsoleLine("get CReportPop.categoryMedalQnty"), "OK [0,0,0,0]");

    // Asked before and after the unlock, so the true answer is known to come from the call in
    // between.
    EXPECT_EQ(RunConsoleLine("call CGameCenter.IsUnlocked seal"), "OK false");
    EXPECT_EQ(RunConsoleLine("call CGameCenter.UnlockAchievement seal"), "OK");
    EXPECT_EQ(RunConsoleLine("call CGameCenter.IsUnlocked seal"), "OK true");
    EXPECT_EQ(RunConsoleLine("call CGameCenter.IsUnlocked"),
              "ERR usage: CGameCenter.IsUnlocked NAME");
}

TEST_F(ComponentBindingsTest, TheShopAnswersThroughItsSlotsTheHudAndThePop) {
    ASSERT_EQ(RunConsoleLine("set boostExpTime 100"), "OK");  // running: not bought again
    ASSERT_EQ(RunConsoleLine("call CModeControl.Set GameMode"), "OK");
    ASSERT_EQ(RunConsoleLine("tick 2"), "OK");
    EXPECT_EQ(RunConsoleLine("get CShopItem[1].price"), "OK 10");
    EXPECT_EQ(RunConsoleLine("get CShopItem[6].num"), "OK 6");
    // Starting from no gems, the 1440 read below come from this purchase alone.
    ASSERT_EQ(RunConsoleLine("set curGem 0"), "OK");
    ASSERT_EQ(RunConsoleLine("pref set dollar int 35"), "OK");
    // Takes 30 from the stored 35, which leaves the 5 read below.
    EXPECT_EQ(RunConsoleLine("call CGameUI.buy_gem_for_ad_count 30"), "OK");
    EXPECT_EQ(RunConsoleLine("get curGem"), "OK 1440");
    EXPECT_EQ(RunConsoleLine("pref get dollar"), "OK 5");

    ASSERT_EQ(RunConsoleLine("call CModeControl.Set MinimapMode"), "OK");
    ASSERT_EQ(RunConsoleLine("tick 2"), "OK");
    // Opens the shop through its real button, by the object's path in the scene, rather than by
    // calling an operation.
    EXPECT_EQ(RunConsoleLine("press UI Root/Camera/MinimapUI(Clone)/BottomBar/ShopBtn"), "OK");
    EXPECT_EQ(RunConsoleLine("get isActiveShopPop"), "OK true");
    EXPECT_EQ(RunConsoleLine("call CShopPop.OnBuyGoldBtn"), "OK");
    // The gems came along from the battle, and the gold cost 10 of them: 1440 - 10 = 1430.
    EXPECT_EQ(RunConsoleLine("get curGem"), "OK 1430");
    EXPECT_EQ(RunConsoleLine("call CShopPop.OnCloseBtn"), "OK");
    EXPECT_EQ(RunConsoleLine("get isActiveShopPop"), "OK false");
}

// Keys sent from the console take the same way as those of the window, so a handler pushed by a
// component hears them.
TEST_F(ComponentBindingsTest, KeyBackReachesTheTopBackHandler) {
    ConsoleProbe& probe = *MakeRows(1).front();
    probe.ListenForBack();
    EXPECT_EQ(RunConsoleLine("key back"), "OK");
    EXPECT_EQ(probe.backPresses, 1);
    EXPECT_EQ(RunConsoleLine("key enter"), "OK");
    // Enter is accepted as a key but is not back, so the count stays at 1.
    EXPECT_EQ(probe.backPresses, 1);
    // Escape is the window's back key (keys.back): it reaches the same handler.
    EXPECT_EQ(RunConsoleLine("key escape"), "OK");
    EXPECT_EQ(probe.backPresses, 2);
    // An unknown name is answered with the list of names that can be used.
    EXPECT_TRUE(RunConsoleLine("key nosuchkey").starts_with("ERR usage: key NAME (back "));
}

}  // namespace
}  // namespace gs
