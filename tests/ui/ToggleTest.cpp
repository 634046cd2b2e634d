/*
 * Tests toggles as grouped tabs and as loose check boxes, built from layout text as a prefab would
 * be. Turning one tab on turns the group's former one off, and each toggle switches its page or
 * checkmark object to match its value. Paths in the layout count from the root of the built tree,
 * not from the toggle. Changes can also go out as a named message, which a component on the menu
 * object records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UIToggle.h"
#include "ui/UiTestSupport.h"

namespace gs::test {
namespace {

// Three menu tabs of group 1, each showing its page while on; the first starts on. Tab 2 sends
// its changes to the menu object.
constexpr std::string_view kMenu = R"({
  "name": "Menu",
  "children": [
    { "name": "Pages", "children": [ { "name": "Soldiers" }, { "name": "Heroes" }, { "name": "Shop" } ] },
    { "name": "Tab0", "position": [-200, 0],
      "components": [ { "type": "UIWidget", "fields": { "size": [180, 80] } },
                      { "type": "UIToggle", "fields": { "group": 1, "value": true, "activate": ["Pages/Soldiers"] } } ] },
    { "name": "Tab1", "position": [0, 0],
      "components": [ { "type": "UIWidget", "fields": { "size": [180, 80] } },
                      { "type": "UIToggle", "fields": { "group": 1, "activate": ["Pages/Heroes"] } } ] },
    { "name": "Tab2", "position": [200, 0],
      "components": [ { "type": "UIWidget", "fields": { "size": [180, 80] } },
                      { "type": "UIToggle", "fields": { "group": 1, "activate": ["Pages/Shop"],
                                                        "notifyTarget": ".", "onChange": "OnShopTab" } } ] }
  ]
})";

// Records the messages sent by tab 2. It answers true just for the id it knows and false for
// others, and reads the toggle's new value as a bool from the argument.
class MenuScreen : public Component {
  public:
    std::vector<std::string> heard;
    bool OnMessage(MessageId id, const MessageArg& arg) override {
        if (id != MessageId("OnShopTab")) return false;
        heard.push_back(arg.Get<bool>() ? "shop on" : "shop off");
        return true;
    }
};

struct Tabs : UiWorld {
    GameObject& menu = Build(kMenu);
    // Added once the tree is built, so the log covers what happens after the layout's starting
    // values have been applied.
    MenuScreen& screen = menu.AddComponent<MenuScreen>();

    // The lookups are dereferenced unchecked, so the index must name a tab that the layout holds,
    // 0 to 2.
    UIToggle& Tab(int i) const {
        return *menu.FindChild("Tab" + std::to_string(i))->GetComponent<UIToggle>();
    }
    bool PageShown(const char* name) const {
        return menu.FindChild(std::string("Pages/") + name)->ActiveSelf();
    }
    // One digit per page in tab order, so "100" means that the first page alone is shown. This
    // catches two pages left on together as well as a wrong one.
    std::string Shown() const {
        std::string shown;
        for (const char* name : {"Soldiers", "Heroes", "Shop"})
            shown += PageShown(name) ? "1" : "0";
        return shown;
    }
};

TEST_F(Tabs, OneTabOfAGroupIsOnAndShowsItsPage) {
    EXPECT_EQ(Shown(), "100");
    Tap({200, 0});
    EXPECT_EQ(Shown(), "001");
    EXPECT_FALSE(Tab(0).Value());
    EXPECT_EQ(UIToggle::ActiveOf(world, 1), &Tab(2));
    Tap({0, 0});
    EXPECT_EQ(Shown(), "010");
    // Tab 2 reports both ways: on when it is tapped, and off when tab 1 takes its place, without
    // having been tapped itself.
    EXPECT_EQ(screen.heard, (std::vector<std::string>{"shop on", "shop off"}));
}

TEST_F(Tabs, TheLastTabOnCannotBeTurnedOff) {
    // Tapping the tab that is already on leaves it on, and a direct call to turn it off is refused
    // with false, because this group does not allow an empty choice.
    Tap({-200, 0});
    EXPECT_TRUE(Tab(0).Value());
    EXPECT_FALSE(Tab(0).Set(false));
    EXPECT_EQ(Shown(), "100");
}

TEST_F(Tabs, HiddenTabsStillBelongToTheGroup) {
    // An inactive toggle must still be found when the group changes. Otherwise tab 0 would keep
    // its value, and two tabs would be on once it was shown again.
    menu.FindChild("Tab0")->SetActive(false);
    Tab(1).Set(true);
    EXPECT_FALSE(Tab(0).Value());
    EXPECT_EQ(Shown(), "010");
}

TEST_F(Tabs, GroupsOfAnotherWorldAreSeparate) {
    World other;
    GameObject& otherRoot = other.CreateObject("UI Root");
    otherRoot.AddComponent<UIRoot>();
    // The second menu also uses group 1 and starts with its own first tab on. If groups were
    // shared between worlds, that would turn off the first tab here.
    Prefab::Parse(kMenu, "ui/Test/Inline")->Instantiate(other, &otherRoot);
    EXPECT_TRUE(Tab(0).Value());
    EXPECT_NE(UIToggle::ActiveOf(other, 1), UIToggle::ActiveOf(world, 1));
}

TEST_F(UiWorld, LooseCheckBoxesFlipAndMayBeNone) {
    GameObject& boxes = Build(R"({
      "name": "Options",
      "children": [
        { "name": "AutoSeal", "components": [ { "type": "UIWidget", "fields": { "size": [60, 60] } },
                                              { "type": "UIToggle", "fields": { "checkmark": "AutoSeal/Check" } } ],
          "children": [ { "name": "Check" } ] },
        { "name": "Sound", "position": [0, -100],
          "components": [ { "type": "UIWidget", "fields": { "size": [60, 60] } },
                          { "type": "UIToggle", "fields": { "group": 2, "optionCanBeNone": true, "value": true } } ] }
      ]
    })");
    auto& autoSeal = *boxes.FindChild("AutoSeal")->GetComponent<UIToggle>();
    GameObject& check = *boxes.FindChild("AutoSeal/Check");
    // The toggle starts off and puts its checkmark object in the same state without any tap.
    // Having no group, it then flips at each tap.
    EXPECT_FALSE(check.ActiveSelf());
    Tap({0, 0});
    EXPECT_TRUE(autoSeal.Value());
    EXPECT_TRUE(check.ActiveSelf());
    Tap({0, 0});
    EXPECT_FALSE(check.ActiveSelf());
    // This box is the sole member of group 2 and starts on; optionCanBeNone is what lets the tap
    // turn it off.
    Tap({0, -100});
    EXPECT_FALSE(boxes.FindChild("Sound")->RequireComponent<UIToggle>().Value());
}

}  // namespace
}  // namespace gs::test
