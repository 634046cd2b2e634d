// The tower map's option pop: "Export" puts the saved game on the clipboard, "Import" of that text
// brings it back (and the map shows the outcome), and an import of a text that is no saved game
// changes nothing; the notation row switches every short amount.
#include <gtest/gtest.h>

#include "BootedConsole.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Clipboard.h"

namespace gs {
namespace {

constexpr const char* kPop = "UI Root/Camera/MinimapUI(Clone)/OptionPop/Wnd/";

class OptionPopSave : public BootedConsole {
  protected:
    void SetUp() override {
        BootedConsole::SetUp();
        ASSERT_EQ(RunConsoleLine("call CModeControl.Set MinimapMode"), "OK");
        ASSERT_EQ(RunConsoleLine("tick 2"), "OK");
        ASSERT_EQ(RunConsoleLine("press UI Root/Camera/MinimapUI(Clone)/TopBar/OptionBtn"), "OK");
        ASSERT_EQ(RunConsoleLine("tick 10"), "OK");
    }
    static std::string Press(const std::string& row) {
        const std::string reply = RunConsoleLine("press " + std::string(kPop) + row);
        RunConsoleLine("tick 12");
        return reply;
    }
    static std::string Notice() {
        return RunConsoleLine("text " + std::string(kPop) + "SaveNotice");
    }
    static void SaveGold(const std::string& gold) {
        ASSERT_EQ(RunConsoleLine("set curGold " + gold), "OK");
        ASSERT_EQ(RunConsoleLine("call Save"), "OK");
    }
};

TEST_F(OptionPopSave, AnExportedGameComesBackThroughTheClipboard) {
    SaveGold("123456789");
    ASSERT_EQ(Press("ExportBtn"), "OK");
    EXPECT_EQ(Notice(), "OK Saved game copied to the clipboard.");
    SaveGold("5");
    ASSERT_EQ(Press("ImportBtn"), "OK");
    EXPECT_EQ(RunConsoleLine("get curGold"), "OK 123456789");
    EXPECT_EQ(RunConsoleLine("find " + std::string(kPop) + "SaveNotice"), "OK active");
    EXPECT_EQ(Notice(), "OK Saved game imported.");
}

TEST_F(OptionPopSave, AClipboardWithoutASavedGameChangesNothing) {
    SaveGold("777");
    const std::string before = PlayerPrefs::ExportXml();
    Clipboard::SetText("PD94bWwgdmVyc2lvbj0n");  // the start of an export, cut short
    ASSERT_EQ(Press("ImportBtn"), "OK");
    EXPECT_EQ(Notice(), "OK The clipboard holds no valid saved game. Nothing was changed.");
    EXPECT_EQ(PlayerPrefs::ExportXml(), before);
    EXPECT_EQ(RunConsoleLine("get curGold"), "OK 777");
}

TEST_F(OptionPopSave, TheNotationRowSwitchesShortAmountsAndIsKept) {
    SaveGold("123456789");
    ASSERT_EQ(RunConsoleLine("tick 4"), "OK");  // the map refreshes its labels every 0.1 s
    const std::string gold = "text UI Root/Camera/MinimapUI(Clone)/TopBar/Gold/Text";
    EXPECT_EQ(RunConsoleLine(gold), "OK 123.5M");
    ASSERT_EQ(Press("NotationRow"), "OK");
    EXPECT_EQ(RunConsoleLine("text " + std::string(kPop) + "NotationRow/Label"),
              "OK Numbers  1.23e6");
    EXPECT_EQ(RunConsoleLine(gold), "OK 1.23e8");
    EXPECT_EQ(RunConsoleLine("pref get NUMBER_NOTATION"), "OK 1");
    ASSERT_EQ(Press("NotationRow"), "OK");
    EXPECT_EQ(RunConsoleLine(gold), "OK 123.5M");
}

}  // namespace
}  // namespace gs
