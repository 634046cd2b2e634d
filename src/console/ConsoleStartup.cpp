/*
 * Brings the game up for a console session, advances it frame by frame and shuts it down.
 * StartConsoleGame fills the command table and then boots the game with the chosen seed;
 * StepConsoleFrame works on the world that boot created, and StopConsoleGame ends the session.
 */
#include "console/ConsoleStartup.h"

#include <exception>

#include "console/BattleBindings.h"
#include "console/CommandGroups.h"
#include "console/ComponentBindings.h"
#include "console/ComponentOperations.h"
#include "console/ConsoleWorld.h"
#include "console/EconomyBindings.h"
#include "console/GameBoot.h"
#include "console/GiftBindings.h"
#include "console/LobbyBindings.h"
#include "console/PanelBindings.h"
#include "console/PopBindings.h"
#include "console/ProgressBindings.h"
#include "console/SeedCommand.h"
#include "console/TapCommand.h"
#include "engine/net/MainThreadQueue.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"

namespace gs {
namespace {

void RegisterAllCommands() {
    // Registration happens once per process, so a second StartConsoleGame boots the game without
    // adding the bindings again.
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterFoundationCommands();
    RegisterBindingCommands();
    RegisterSceneCommands();
    RegisterUiConsoleCommands();
    RegisterShotCommand();
    RegisterTapCommand();
    RegisterSeedCommands();
    RegisterModeBindings();
    RegisterProgressBindings();
    RegisterEconomyBindings();
    RegisterBattleBindings();
    RegisterGiftBindings();
    RegisterPanelBindings();
    RegisterPopBindings();
    RegisterLobbyBindings();
    RegisterKeyCommand();
    RegisterComponentOperations();
    // Last: component paths answer only what no other binding knows.
    RegisterComponentBindings();
}

}  // namespace

World& ConsoleWorld() { return BootedWorld(); }

void StepConsoleFrame() {
    // The world steps first so that work handed over during the step can be drained in the same
    // frame; preferences changed by either are then in place when the flush is considered.
    BootedWorld().StepFixed(1);
    MainThreadQueue::Main().Drain();
    PlayerPrefs::FlushIfDue();
}

std::string StartConsoleGame(const ConsoleOptions& options) {
    RegisterAllCommands();
    // A failure to boot or to enable offscreen shots comes back as text, which RunConsole prints
    // as an ERR line before returning 1.
    try {
        BootGame(options.seed);
        if (options.offscreen) EnableConsoleShots();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

void StopConsoleGame() { ShutdownGame(); }

}  // namespace gs
