/*
 * Boots the game, brings it to the state asked for and writes one picture of it. RunShot picks
 * between the caption sheet, a battle played forward in fixed steps, and the screen the boot
 * leaves. The sheet is built from ordinary scene objects laid over the running game, so the same
 * Screenshotter call serves every case. Errors end up on standard error with exit status 1.
 */
#include "app/ShotCommand.h"

#include <cmath>
#include <exception>
#include <iostream>

#include "console/GameBoot.h"
#include "console/Screenshotter.h"
#include "core/CCommon.h"
#include "core/CModeControl.h"
#include "data/CDataBase.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/FrameTime.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

namespace gs {
namespace {

// The tower and difficulty are shared state and are set before the mode switch, so whatever the
// switch starts finds them in place. The step count is rounded up so that at least the requested
// time is played: 10.5 steps become 11.
void EnterBattle(World& world, const ShotOptions& options) {
    CCommon::curTowerIdx = options.tower;
    CCommon::difficulty = static_cast<enumDifficulty>(options.difficulty);
    CModeControl::instance->Set("GameMode");
    world.StepFixed(static_cast<int>(std::ceil(options.seconds / FrameTime::kFixedStep)));
}

// The sheet's drawing layer: above every screen the start-up shows (the intro included).
constexpr int kCaptionSheetDepth = 1000;

// The sheet covers the whole screen with its own dark backdrop on a layer above everything, so
// no screen under it hides a row.
GameObject& MakeCaptionSheet(World& world) {
    GameObject& sheet = world.CreateObject("CaptionSheet", world.Find("UI Root/Camera"));
    sheet.AddComponent<UIPanel>().depth = kCaptionSheetDepth;
    auto& backdrop = sheet.AddComponent<UISprite>();
    backdrop.sprite = "white";
    backdrop.size = {720, 1280};
    backdrop.color = {0.08f, 0.09f, 0.14f, 1};
    backdrop.blocksInput = true;
    return sheet;
}

// One row per language: its name and a few of the game's own captions in it.
void ShowCaptionSheet(World& world) {
    GameObject& sheet = MakeCaptionSheet(world);
    const char* ids[] = {"uibtnok", "uibtncancel", "uireward", "uiupgrade"};
    for (int language = 0; language < kLanguageCount; ++language) {
        std::string row = std::string(LanguageName(static_cast<enumLanguage>(language))) + ":";
        // An id missing from the text table is left out of the row instead of failing the picture.
        for (const char* id : ids) {
            auto it = CDataBase::text().find(id);
            if (it != CDataBase::text().end())
                row += "  " + it->second.text[static_cast<size_t>(language)];
        }
        // The first tower's name is a text code, so it needs its own lookup; the markup colours it
        // to stand apart from the captions.
        if (auto tower = CDataBase::text().find(CDataBase::tower()[0].nameTextCode);
            tower != CDataBase::text().end()) {
            row += "  [ffbb00]" + tower->second.text[static_cast<size_t>(language)] + "[-]";
        }
        GameObject& line = world.CreateObject("Row" + std::to_string(language), &sheet);
        // Rows are 115 apart and labels 100 high, which leaves a gap of 15: row 0 is at 480, row 1
        // at 365, row 8 at -440.
        line.SetLocalPosition({0, 480.0f - 115.0f * static_cast<float>(language), 0});
        UILabel& label = line.AddComponent<UILabel>();
        label.size = {680, 100};
        label.SetFontSize(30);
        label.SetWrapWidth(680);
        label.SetOutline(2, {0, 0, 0, 1});
        label.depth = 1;
        label.SetText(row);
    }
    // Steps the world once with no time passing, so the new objects are processed before the
    // picture is taken.
    world.Step(0);
}

}  // namespace

int RunShot(const ShotOptions& options) {
    try {
        // Unless the save option is set, the progress made in this run is not written to the
        // store.
        World& world =
            BootGame(options.seed, options.save ? ProgressWrites::Kept : ProgressWrites::Dropped);
        Screenshotter shots;
        // Captions win over a tower when both are given; with neither, the world stays as the boot
        // left it.
        if (options.captions)
            ShowCaptionSheet(world);
        else if (options.tower >= 0)
            EnterBattle(world, options);
        shots.Take(world, options.out);
        ShutdownGame();
    } catch (const std::exception& e) {
        std::cerr << "gildedspires shot: " << e.what() << '\n';
        return 1;
    }
    std::cerr << "gildedspires shot: wrote " << options.out << '\n';
    return 0;
}

}  // namespace gs
