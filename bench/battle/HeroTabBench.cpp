// The battle HUD's hero tab, on the real content, headless: opening it (the press and the frame
// that shows the eight hero rows, every skill list open) and its 0.1 s refresh while open.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchBattle.h"
#include "engine/ui/UiCommands.h"
#include "ui/battle/CGameHeroInfo.h"
#include "ui/battle/CGameUI.h"

namespace gs {
namespace {

using bench::BenchBattle;

const std::string kHud(CGameUI::kScenePath);

// A battle a few seconds in, every hero owned with a few skills learned and its skill list open.
CGameUI& StartHud(BenchBattle& battle) {
    CCommon::curGold = Decimal(123456789);
    CCommon::curGem = 500;
    for (CPlayerHero& hero : CCommon::hero) {
        hero.unitData.level = 12;
        hero.skillLevel = {3, 2, 1, 0, 5, 0};
    }
    CCommon::Calc();
    battle.GetWorld().StepFixed(90);
    CGameUI& hud = *CGameUI::instance();
    for (const auto& row : hud.heroListItem) row->ToggleSkillList();
    return hud;
}

void BM_OpenHeroTab(benchmark::State& state) {
    BenchBattle battle(0, enumDifficulty::easy);
    StartHud(battle);
    World& world = battle.GetWorld();
    for (auto _ : state) {
        if (!PressAtPath(world, kHud + "/Menu/HeroTab").ok)
            state.SkipWithError("tab not pressable");
        world.StepFixed(1);
        state.PauseTiming();
        if (!PressAtPath(world, kHud + "/Menu/HeroClose").ok)
            state.SkipWithError("no close button");
        world.StepFixed(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenHeroTab)->Unit(benchmark::kMicrosecond);

// All eight rows and their forty skill rows filled once, as the open tab does every 0.1 s.
void BM_HeroTabRefresh(benchmark::State& state) {
    BenchBattle battle(0, enumDifficulty::easy);
    CGameUI& hud = StartHud(battle);
    if (!PressAtPath(battle.GetWorld(), kHud + "/Menu/HeroTab").ok) state.SkipWithError("no tab");
    battle.GetWorld().StepFixed(3);
    for (auto _ : state) {
        for (const auto& row : hud.heroListItem) row->UpdateUI();
    }
}
BENCHMARK(BM_HeroTabRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gs
