// gildedspires: the game window, and its headless commands (console, shot, sim, save,
// check-data).
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "app/SaveCommand.h"
#include "app/ShotCommand.h"
#include "app/WindowLoop.h"
#include "battle/BattleSimulator.h"
#include "console/Console.h"
#include "engine/util/ContentPaths.h"
#include "registry/GameComponents.h"
#include "registry/GameScene.h"

namespace {

// --data-dir and --content are accepted before or after the subcommand.
void AddPathOptions(CLI::App& command, std::string& dataDir, std::string& contentDir) {
    // Every command binds the same two strings, so a path ends up in one place wherever it is
    // given. CLI11 keeps references to them, so they must outlive the parse.
    command.add_option("--data-dir", dataDir, "folder for saves and settings overrides");
    command.add_option("--content", contentDir, "content folder (tables, templates, layouts)");
}

}  // namespace

// Declares all commands first, then parses, sets the folders and runs the one command chosen. The
// option structs are filled in by the parse, so nothing may read them before it, and an option
// that is not given keeps the default from its struct.
int main(int argc, char** argv) {
    CLI::App app{"Gilded Spires"};
    std::string dataDir;
    std::string contentDir;
    unsigned long long seed = 1;
    AddPathOptions(app, dataDir, contentDir);
    // Only the game window uses this seed. The console, shot and sim commands each have a `--seed`
    // of their own, stored in their own options and given after the command's name.
    app.add_option("--seed", seed, "seed of the game's random service");

    gs::ConsoleOptions consoleOptions;
    auto* console = app.add_subcommand("console", "automation console on standard input");
    console->add_option("--seed", consoleOptions.seed, "seed of the game's random service");
    console->add_flag("--offscreen", consoleOptions.offscreen, "render off-screen (for shot)");
    AddPathOptions(*console, dataDir, contentDir);

    gs::ShotOptions shotOptions;
    auto* shot = app.add_subcommand("shot", "write a PNG of the game without a display");
    shot->add_option("--out", shotOptions.out, "PNG file to write");
    // Left out, the tower stays -1 and the picture shows the start screen; difficulty and seconds
    // matter only when a battle is entered.
    shot->add_option("--tower", shotOptions.tower, "enter this tower's battle first");
    shot->add_option("--difficulty", shotOptions.difficulty, "0 easy, 1 normal, 2 hard");
    shot->add_option("--seconds", shotOptions.seconds, "game seconds played before the picture");
    shot->add_option("--seed", shotOptions.seed, "seed of the game's random service");
    shot->add_flag("--captions", shotOptions.captions, "the sample captions of every language");
    shot->add_flag("--save", shotOptions.save, "keep the progress the battle saves");
    shot->add_option("--scene", shotOptions.scene, "permission, load (the start screen) or game")
        ->check(CLI::IsMember({"permission", "load", "game"}));
    AddPathOptions(*shot, dataDir, contentDir);

    gs::SimOptions simOptions;
    auto* sim = app.add_subcommand("sim", "run a battle headless as fast as possible");
    // Tower and difficulty have no usable default here: leaving either out is a parse error, and
    // no battle is run.
    sim->add_option("--tower", simOptions.tower, "tower index")->required();
    sim->add_option("--difficulty", simOptions.difficulty, "0 easy, 1 normal, 2 hard")->required();
    sim->add_option("--minutes", simOptions.minutes, "simulated minutes at most");
    sim->add_option("--seed", simOptions.seed, "seed of the game's random service");
    sim->add_option("--looks-seed", simOptions.looksSeed, "seed of the cosmetic random stream");
    sim->add_flag("--save", simOptions.save, "keep the progress the battle saves");
    sim->add_flag("--buy", simOptions.autoBuy,
                  "spend gold on soldier levels as an attentive player would");
    sim->add_flag("--campaign", simOptions.campaign,
                  "after a clear, collect the rewards and go on with the next tower");
    // The callback runs only when the option is given. The word `auto` turns the automatic hero
    // on; any other word is accepted and turns it off.
    sim->add_option_function<std::string>(
        "--hero", [&](const std::string& mode) { simOptions.heroAuto = mode == "auto"; },
        "auto: keep the selected hero in play");
    sim->add_option("--last-tower", simOptions.lastTower, "the campaign ends after this tower");
    sim->add_option("--plot", simOptions.plotFile,
                    "write an SVG chart of floor, gold and soldier levels over time");
    sim->add_option("--csv", simOptions.csvFile, "write the same series as CSV");
    AddPathOptions(*sim, dataDir, contentDir);

    gs::SaveOptions saveOptions;
    auto* save = app.add_subcommand("save", "export, import, list or restore the saved game");
    save->add_option("verb", saveOptions.verb, "export FILE, import FILE, backups, restore NAME")
        ->required();
    // Optional for the parser because `backups` takes no argument. Whether the verb is known and
    // has the argument it needs is checked later, by the save command itself.
    save->add_option("argument", saveOptions.argument, "the file or the backup's name");
    AddPathOptions(*save, dataDir, contentDir);

    auto* checkData = app.add_subcommand("check-data", "load every table and template, then exit");
    AddPathOptions(*checkData, dataDir, contentDir);

    // On a parse error or a request for help this macro prints the message and returns from main
    // with the parser's exit code, so the lines below see only a valid command line.
    CLI11_PARSE(app, argc, argv);
    // The folders must be set before any command runs, since settings, saves and content are found
    // through them. An empty string means the option was not given, and the default folder stays.
    if (!dataDir.empty()) gs::ContentPaths::SetDataDir(dataDir);
    if (!contentDir.empty()) gs::ContentPaths::SetContentRoot(contentDir);

    // A subcommand converts to true when it was named on the command line. Each branch returns its
    // command's exit status, so at most one command runs.
    if (*save) return gs::RunSaveCommand(saveOptions, std::cout, std::cerr);
    if (*checkData) return gs::CheckData(std::cerr);
    if (*console) return gs::RunConsole(consoleOptions, std::cin, std::cout);
    if (*shot) return gs::RunShot(shotOptions);
    if (*sim) {
        // The simulation is handed the function that builds the scene, so the component types are
        // registered here before it can be called.
        gs::RegisterGameComponents();
        return gs::RunSimulation(simOptions, std::cout, gs::BuildGameScene);
    }
    // Reached when no subcommand was named: the plain program call starts the game.
    return gs::RunWindow(seed);
}
