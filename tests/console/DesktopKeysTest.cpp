// Desktop keys on the booted game, through the console's `key NAME` (the window's own path): the
// battle's menu keys open their tabs, Tab cycles through them, bindings are settings, and
// hovering a button a key presses shows its keys in the tooltip.
#include <gtest/gtest.h>

#include "BootedConsole.h"
#include "console/GameBoot.h"
#include "core/CUiManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UILabel.h"
#include "engine/util/Settings.h"
#include "ui/battle/CKeyShortcut.h"

namespace gs {
namespace {

constexpr const char* kHud = "UI Root/Camera/GameUI(Clone)";

class DesktopKeys : public BootedConsole {
  protected:
    void SetUp() override {
        BootedConsole::SetUp();
        ASSERT_EQ(RunConsoleLine("call CModeControl.Set GameMode"), "OK");
        ASSERT_EQ(RunConsoleLine("wait 3"), "OK");
    }
    static std::string Shown(const std::string& path) {
        return RunConsoleLine("find " + std::string(kHud) + "/" + path);
    }
};

TEST_F(DesktopKeys, MenuKeysOpenTheirTabsAndTabCyclesThem) {
    ASSERT_EQ(Shown("HeroPage"), "OK inactive");
    EXPECT_EQ(RunConsoleLine("key h"), "OK");
    EXPECT_EQ(Shown("HeroPage"), "OK active");
    const char* cycle[] = {"Menu/SoldierPage", "Menu/ArtifactPage"};
    for (const char* page : cycle) {
        EXPECT_EQ(RunConsoleLine("key Tab"), "OK");
        EXPECT_EQ(Shown(page), "OK active") << page;
    }
    EXPECT_EQ(Shown("HeroPage"), "OK inactive");
    // Another binding is only a setting away.
    Settings::Set("keys.hero", "J");
    EXPECT_EQ(RunConsoleLine("key j"), "OK");
    EXPECT_EQ(Shown("HeroPage"), "OK active");
    EXPECT_EQ(RunConsoleLine("key nosuchkey").rfind("ERR usage: key NAME", 0), 0u);
}

TEST_F(DesktopKeys, HoveringAButtonShowsItsKeysInTheTooltip) {
    GameObject* tab = BootedWorld().Find(std::string(kHud) + "/Menu/HeroTab");
    ASSERT_NE(tab, nullptr);
    CKeyShortcut& shortcut = tab->RequireComponent<CKeyShortcut>();
    const CUiManager* ui = CUiManager::instance;
    ASSERT_NE(ui, nullptr);
    GameObject* window = ui->toolTip.Get();
    GameObject* description = ui->description.Get();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(description, nullptr);
    shortcut.OnHover(true);
    EXPECT_TRUE(window->ActiveSelf());
    EXPECT_EQ(description->RequireComponent<UILabel>().Text(), "Key: H / Tab");
    shortcut.OnHover(false);
    EXPECT_FALSE(window->ActiveSelf());
}

}  // namespace
}  // namespace gs
