#include "console/ConsoleStartup.h"

#include <exception>

#include "console/CommandGroups.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Random.h"
#include "engine/util/Settings.h"

namespace gs {
namespace {

void RegisterAllCommands() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterFoundationCommands();
    RegisterBindingCommands();
    RegisterPendingCommands();
}

}  // namespace

std::string StartConsoleGame(const ConsoleOptions& options) {
    RegisterAllCommands();
    try {
        Settings::Load(ContentPaths::ContentRoot() + "/settings.toml",
                       ContentPaths::DataDir() + "/settings.toml");
        PlayerPrefs::Open(ContentPaths::DataDir() + "/prefs.xml");
    } catch (const std::exception& e) {
        return e.what();
    }
    Random::Game().Seed(options.seed);
    return {};
}

void StopConsoleGame() { PlayerPrefs::Save(); }

}  // namespace gs
