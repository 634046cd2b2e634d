#pragma once
// The real game scene with the battle screens registered, entered into a battle, and helpers to
// reach the HUD's widgets by their paths below "UI Root/Camera/GameUI(Clone)". The device clock
// is fixed so revive count-downs read the same on every run.
#include <stdexcept>
#include <string>
#include <string_view>

#include "battle/BattleSceneTest.h"
#include "core/TickTime.h"
#include "engine/scene/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGauge.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UiCommands.h"
#include "ui/battle/BattleScreens.h"
#include "ui/battle/CGameUI.h"

namespace gs::test {

class BattleScreenTest : public BattleSceneTest {
  protected:
    static constexpr int64_t kFixedTicks = 639'000'000'000'000'000;

    static void SetUpTestSuite() {
        BattleSceneTest::SetUpTestSuite();
        RegisterBattleScreens();
    }

    void SetUp() override {
        BattleSceneTest::SetUp();
        TickTime::SetClock([] { return kFixedTicks; });
    }

    void TearDown() override {
        TickTime::SetClock({});
        BattleSceneTest::TearDown();
    }

    // The battle's HUD, made but not started yet (its templates can still be swapped).
    CGameUI& MakeHud(int tower = 0, enumDifficulty difficulty = enumDifficulty::easy,
                     int sealed = 0) {
        EnterBattle(tower, difficulty, sealed);
        CGameUI* hud = CGameUI::instance();
        EXPECT_NE(hud, nullptr);
        return *hud;
    }
    // The HUD of a battle, started and refreshed once.
    CGameUI& EnterHud(int tower = 0, enumDifficulty difficulty = enumDifficulty::easy,
                      int sealed = 0) {
        CGameUI& hud = MakeHud(tower, difficulty, sealed);
        Refresh();
        return hud;
    }
    // Long enough for the 0.1 s refresh to run at any game speed.
    void Refresh() { Step(5); }

    static std::string HudPath(std::string_view path) {
        return std::string(CGameUI::kScenePath) + "/" + std::string(path);
    }
    GameObject& Hud(std::string_view path) {
        GameObject* object = GetWorld().Find(HudPath(path), FindMode::IncludeInactive);
        if (object == nullptr) throw std::logic_error("the HUD has no " + std::string(path));
        return *object;
    }
    bool Shown(std::string_view path) { return Hud(path).ActiveInHierarchy(); }
    UILabel& Label(std::string_view path) { return Hud(path).RequireComponent<UILabel>(); }
    std::string Text(std::string_view path) { return Label(path).Text(); }
    Color ColorOf(std::string_view path) { return Label(path).color; }
    UIGauge& Gauge(std::string_view path) { return Hud(path).RequireComponent<UIGauge>(); }
    UIButton& Button(std::string_view path) { return Hud(path).RequireComponent<UIButton>(); }
    UiCommandResult Press(std::string_view path) { return PressAtPath(GetWorld(), HudPath(path)); }
    // How often `line` was written since the log was last taken (this takes it).
    static size_t Logged(std::string_view line) {
        size_t count = 0;
        for (const std::string& written : Log::Take()) count += written == line ? 1 : 0;
        return count;
    }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kRed{1, 0, 0, 1};

}  // namespace gs::test
