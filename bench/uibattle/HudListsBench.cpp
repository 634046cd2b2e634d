// The battle HUD with its soldier and artifact lists built, on the real content, headless:
//   - the 0.1 s refresh (every label and row filled again); it fails when a label whose text did
//     not change was laid out again;
//   - opening a menu tab (the press and the frame that shows its page).
#include <benchmark/benchmark.h>

#include <map>

#include "../battle/BenchBattle.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UiCommands.h"
#include "ui/battle/CGameUI.h"

namespace gs {
namespace {

using bench::BenchBattle;

const std::string kHud(CGameUI::kScenePath);

// Every label below the object and its revision.
void CollectRevisions(const GameObject& object, std::map<const UILabel*, uint64_t>& revisions) {
    if (const auto* label = object.GetComponent<UILabel>()) revisions[label] = label->Revision();
    for (const GameObject* child : object.Children()) CollectRevisions(*child, revisions);
}

std::map<const UILabel*, uint64_t> Revisions(const CGameUI& hud) {
    std::map<const UILabel*, uint64_t> revisions;
    CollectRevisions(hud.Owner(), revisions);
    return revisions;
}

// A battle a few seconds in, with the HUD started and some soldiers and artifacts owned.
CGameUI& StartHud(BenchBattle& battle) {
    CCommon::curGold = Decimal(123456789);
    CCommon::curGem = 500;
    CCommon::artifactList = {{1, 3}, {2, 1}, {5, 7}};
    battle.GetWorld().StepFixed(90);
    return *CGameUI::instance();
}

void BM_HudRefreshWithLists(benchmark::State& state) {
    BenchBattle battle(0, enumDifficulty::easy);
    CGameUI& hud = StartHud(battle);
    hud.UpdateUI();
    const auto before = Revisions(hud);
    for (auto _ : state) hud.UpdateUI();
    if (Revisions(hud) != before)
        state.SkipWithError("a label was laid out again with its text unchanged");
    state.counters["rows"] =
        static_cast<double>(hud.soldierListItem.size() + hud.artifactListItem.size());
}
BENCHMARK(BM_HudRefreshWithLists)->Unit(benchmark::kMicrosecond);

// The press on a tab and the frame that shows its page (the battle's own frame included);
// closing it again is not timed.
void OpenTab(benchmark::State& state, const std::string& tab, const std::string& close) {
    BenchBattle battle(0, enumDifficulty::easy);
    StartHud(battle);
    World& world = battle.GetWorld();
    for (auto _ : state) {
        if (!PressAtPath(world, kHud + "/Menu/" + tab).ok) state.SkipWithError("tab not pressable");
        world.StepFixed(1);
        state.PauseTiming();
        if (!PressAtPath(world, kHud + "/Menu/" + close).ok)
            state.SkipWithError("close not pressable");
        world.StepFixed(1);
        state.ResumeTiming();
    }
}

void BM_OpenSoldierTab(benchmark::State& state) { OpenTab(state, "SoldierTab", "SoldierClose"); }
BENCHMARK(BM_OpenSoldierTab)->Unit(benchmark::kMicrosecond);

void BM_OpenArtifactTab(benchmark::State& state) { OpenTab(state, "ArtifactTab", "ArtifactClose"); }
BENCHMARK(BM_OpenArtifactTab)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gs
