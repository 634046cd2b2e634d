// gildedspires: the game, and its headless commands (console, check-data).
#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

#include "console/Console.h"
#include "engine/util/ContentPaths.h"

int main(int argc, char** argv) {
    CLI::App app{"Gilded Spires"};
    std::string dataDir;
    std::string contentDir;
    app.add_option("--data-dir", dataDir, "folder for saves and settings overrides");
    app.add_option("--content", contentDir, "content folder (tables, templates, layouts)");

    gs::ConsoleOptions consoleOptions;
    auto* console = app.add_subcommand("console", "automation console on standard input");
    console->add_option("--seed", consoleOptions.seed, "seed of the game's random service");
    console->add_flag("--offscreen", consoleOptions.offscreen, "render off-screen (for shot)");
    console->add_option("--data-dir", dataDir, "folder for saves and settings overrides");
    console->add_option("--content", contentDir, "content folder");

    auto* checkData = app.add_subcommand("check-data", "load every table and template, then exit");

    CLI11_PARSE(app, argc, argv);
    if (!dataDir.empty()) gs::ContentPaths::SetDataDir(dataDir);
    if (!contentDir.empty()) gs::ContentPaths::SetContentRoot(contentDir);

    if (*checkData) return gs::CheckData(std::cerr);
    // Until the window exists, a plain start opens the console.
    return gs::RunConsole(consoleOptions, std::cin, std::cout);
}
