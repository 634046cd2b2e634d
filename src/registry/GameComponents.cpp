/*
 * Makes component types known to the template loader by running the core, battle, battle-screen
 * and lobby-screen registrations.
 */
#include "registry/GameComponents.h"

#include "battle/BattleComponents.h"
#include "registry/GameScene.h"
#include "ui/battle/BattleScreens.h"
#include "ui/lobby/LobbyScreens.h"

namespace gs {

void RegisterGameComponents() {
    RegisterCoreComponents();
    RegisterBattleComponents();
    RegisterBattleScreens();
    RegisterLobbyScreens();
}

}  // namespace gs
