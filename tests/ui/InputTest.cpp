/*
 * Tests a text field from selection to submission. A tap selects it, after which the event system
 * passes typed text and editing keys to it, and the label on its child shows the value or the
 * placeholder. Enter, a press elsewhere, the back key or hiding the form ends the selection. The
 * fixture collects submitted codes in a list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UIInput.h"
#include "engine/ui/UIPopup.h"
#include "ui/UiTestSupport.h"

namespace gs::test {
namespace {

// A gift-code field of at most 8 characters at the centre, with its label on a child.
struct CodeField : UiWorld {
    // The 300 by 60 widget gives the field an area that Tap({0, 0}) can hit. The label is named by
    // its path from the top object, the same path FindChild takes below. The field sits on a child
    // so that tests can hide the form around it or make it a pop-up.
    GameObject& form = Build(R"({
      "name": "CodeBox",
      "children": [
        { "name": "Field",
          "components": [ { "type": "UIWidget", "fields": { "size": [300, 60] } },
                          { "type": "UIInput", "fields": { "label": "Field/Text", "maxLength": 8,
                                                           "placeholder": "enter a code" } } ],
          "children": [ { "name": "Text", "components": [ { "type": "UILabel" } ] } ] }
      ]
    })");
    UIInput& input = *form.FindChild("Field")->GetComponent<UIInput>();
    UILabel& text = *form.FindChild("Field/Text")->GetComponent<UILabel>();
    std::vector<std::string> submitted;

    CodeField() {
        input.onSubmit.Add([this](const std::string& code) { submitted.push_back(code); });
    }
};

TEST_F(CodeField, TapSelectsAndTypingFillsUpToTheCap) {
    EXPECT_EQ(text.Text(), "enter a code");
    EXPECT_FALSE(events.WantsText());
    Tap({0, 0});
    EXPECT_TRUE(input.IsSelected());
    EXPECT_TRUE(events.WantsText());
    EXPECT_EQ(text.Text(), "") << "no placeholder while typing";
    // The line break and tab are dropped, leaving "abc". Of the next text only five characters
    // still fit under the cap of 8. The cap counts characters, not bytes: the three Japanese ones
    // take nine bytes in UTF-8.
    events.Text("ab\n\tc");
    events.Text("日本語-xyz");
    EXPECT_EQ(input.Value(), "abc日本語-x");
    EXPECT_EQ(input.Length(), 8u);
    EXPECT_EQ(text.Text(), input.Value());
    EXPECT_FALSE(text.Markup()) << "typed brackets are never colour tags";
}

TEST_F(CodeField, EditingKeysMoveTheCaretAndDelete) {
    input.SetValue("GILD");
    Tap({0, 0});
    // Selecting the field puts the caret after the last character.
    EXPECT_EQ(input.Caret(), 4u);
    struct Step {
        UiKey key;
        const char* value;
        size_t caret;
    };
    // Each row starts from the state the row before left behind. With the caret at 3 in "GILD",
    // Backspace removes the L and moves to 2. Backspace at the start and Delete at the end change
    // nothing, but the key still counts as handled.
    const Step steps[] = {
        {UiKey::Left, "GILD", 3},     {UiKey::Backspace, "GID", 2}, {UiKey::Home, "GID", 0},
        {UiKey::Backspace, "GID", 0}, {UiKey::Delete, "ID", 0},     {UiKey::Right, "ID", 1},
        {UiKey::End, "ID", 2},        {UiKey::Delete, "ID", 2},
    };
    for (const Step& step : steps) {
        EXPECT_TRUE(events.Key(step.key));
        EXPECT_EQ(input.Value(), step.value);
        EXPECT_EQ(input.Caret(), step.caret);
    }
    // Two bytes in UTF-8, yet inserted and returned as one whole character.
    events.Text("é");
    EXPECT_EQ(input.TextBeforeCaret(), "IDé");
}

TEST_F(CodeField, EnterSubmitsAndLetsGo) {
    Tap({0, 0});
    events.Text("SPIRE1");
    events.Key(UiKey::Enter);
    EXPECT_EQ(submitted, (std::vector<std::string>{"SPIRE1"}));
    EXPECT_FALSE(input.IsSelected());
    events.Text("more");
    EXPECT_EQ(input.Value(), "SPIRE1") << "text goes nowhere without a selected field";
}

TEST_F(CodeField, PressElsewhereOrHidingLetsGo) {
    Tap({0, 0});
    // The field reaches only 30 up from the centre, so this press misses it.
    Tap({0, 400});
    EXPECT_FALSE(input.IsSelected());
    EXPECT_EQ(text.Text(), "enter a code");
    Tap({0, 0});
    // Hides the parent, not the field itself; that must end the selection too.
    form.SetActive(false);
    EXPECT_FALSE(input.IsSelected());
    EXPECT_FALSE(events.WantsText());
}

// One back press does one thing. The selected field takes the first, leaving the pop-up open, and
// the second closes it. Both report true because each was used.
TEST_F(CodeField, BackKeyFirstLetsGoOfTheFieldThenClosesThePopup) {
    auto& popup = form.AddComponent<UIPopup>();
    popup.Open();
    Tap({0, 0});
    EXPECT_TRUE(events.Key(UiKey::Back));
    EXPECT_FALSE(input.IsSelected());
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_TRUE(events.Key(UiKey::Back));
    EXPECT_FALSE(popup.IsOpen());
}

TEST_F(CodeField, CaretBlinksOnRealTime) {
    Tap({0, 0});
    // Game time stands still from here on, so only real time can make the caret blink.
    world.Time().SetTimeScale(0);
    EXPECT_TRUE(input.CaretVisible());
    world.StepFixed(18);  // 0.6 s
    EXPECT_FALSE(input.CaretVisible());
    // 18 + 15 = 33 steps of 1/30 s make 1.1 s. The three readings fit a caret that changes every
    // 0.5 s: shown at 0, hidden at 0.6 and shown again at 1.1.
    world.StepFixed(15);  // 1.1 s
    EXPECT_TRUE(input.CaretVisible());
}

}  // namespace
}  // namespace gs::test
