#include "console/ConsoleStartup.h"

#include <exception>
#include <memory>

#include "console/CommandGroups.h"
#include "console/ConsoleWorld.h"
#include "console/EconomyBindings.h"
#include "console/ProgressBindings.h"
#include "battle/BattleComponents.h"
#include "core/GameScene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Random.h"
#include "engine/util/Settings.h"

namespace gs {
namespace {

std::unique_ptr<World>& WorldStorage() {
    static std::unique_ptr<World> world;
    return world;
}

void RegisterAllCommands() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterFoundationCommands();
    RegisterBindingCommands();
    RegisterSceneCommands();
    RegisterUiConsoleCommands();
    RegisterModeBindings();
    RegisterProgressBindings();
    RegisterEconomyBindings();
    RegisterPendingCommands();
}

}  // namespace

World& ConsoleWorld() { return *WorldStorage(); }

std::string StartConsoleGame(const ConsoleOptions& options) {
    RegisterAllCommands();
    try {
        Settings::Load(ContentPaths::ContentRoot() + "/settings.toml",
                       ContentPaths::DataDir() + "/settings.toml");
        PlayerPrefs::Open(ContentPaths::DataDir() + "/prefs.xml");
        Random::Game().Seed(options.seed);
        RegisterBattleComponents();
        WorldStorage() = std::make_unique<World>();
        BuildGameScene(*WorldStorage());
        // A frame of no length runs the start-up (the controller's Start) without advancing time.
        WorldStorage()->Step(0);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

void StopConsoleGame() {
    PlayerPrefs::Save();
    WorldStorage().reset();
}

}  // namespace gs
