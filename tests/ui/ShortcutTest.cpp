// Keys that press widgets: the top-most button answering an action is tapped (a disabled one
// refuses), a cycling action moves the on-state along its toggles, and while a text field has
// the focus the keys are its own.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/KeyBindings.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UiShortcuts.h"
#include "ui/UiTestSupport.h"

namespace gs::test {
namespace {

class Answers : public Component, public UIShortcutTarget {
  public:
    std::string action;
    bool cycles = false;
    std::string_view ShortcutAction() const override { return action; }
    bool ShortcutCycles() const override { return cycles; }
};

struct Shortcuts : UiWorld {
    // A button at `x` answering `action`; its presses are counted.
    UIButton& Button(const std::string& name, float x, const std::string& action, int& presses) {
        GameObject& object = Object(name, nullptr, {x, 0, 0});
        AddWidget(object, {100, 60});
        auto& button = object.AddComponent<UIButton>();
        button.onClick.Add([&presses] { ++presses; });
        object.AddComponent<Answers>().action = action;
        return button;
    }
    // A tab of group 1 answering the cycling action "tabs".
    UIToggle& Tab(int i) {
        GameObject& object = Build(R"({ "name": "Tab", "components": [
            { "type": "UIWidget", "fields": { "size": [180, 80] } },
            { "type": "UIToggle", "fields": { "group": 1 } } ] })");
        object.SetLocalPosition({static_cast<float>(i) * 200.0f, -200, 0});
        auto& answers = object.AddComponent<Answers>();
        answers.action = "tabs";
        answers.cycles = true;
        return object.RequireComponent<UIToggle>();
    }
};

TEST_F(Shortcuts, TheTopMostAnsweringButtonIsTappedAndADisabledOneRefuses) {
    int below = 0, above = 0, other = 0;
    Button("Below", -200, "seal", below);
    UIButton& top = Button("Above", 0, "seal", above);
    Button("Other", 200, "hero", other);

    EXPECT_TRUE(RunShortcut(rootObject, "seal"));
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below + other, 0);
    top.Owner().SetActive(false);  // a hidden button hears nothing; the next one answers
    EXPECT_TRUE(RunShortcut(rootObject, "seal"));
    EXPECT_EQ(below, 1);
    top.Owner().SetActive(true);
    top.SetInteractable(false);
    EXPECT_FALSE(RunShortcut(rootObject, "seal"));
    EXPECT_EQ(above, 1);
    EXPECT_FALSE(RunShortcut(rootObject, "nothing answers"));
}

TEST_F(Shortcuts, ACyclingActionMovesAlongTheToggles) {
    UIToggle* tabs[] = {&Tab(0), &Tab(1), &Tab(2)};
    const int expected[] = {0, 1, 2, 0};  // none on: the first
    for (int on : expected) {
        ASSERT_TRUE(RunShortcut(rootObject, "tabs"));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(tabs[i]->Value(), i == on) << "tab " << i;
    }
}

TEST_F(Shortcuts, AFocusedTextFieldKeepsTheKeys) {
    int presses = 0;
    Button("Seal", 0, "seal", presses);
    GameObject& field = Object("Field", nullptr, {0, 300, 0});
    AddWidget(field, {300, 60});
    field.AddComponent<UIInput>();
    Tap({0, 300});
    ASSERT_TRUE(events.WantsText());
    EXPECT_FALSE(RunKeyAction(world, "seal"));
    EXPECT_EQ(presses, 0);
    Tap({0, 0});  // the focus goes with a tap elsewhere (which presses the button itself)
    EXPECT_TRUE(RunKeyAction(world, "seal"));
    EXPECT_EQ(presses, 2);
}

}  // namespace
}  // namespace gs::test
