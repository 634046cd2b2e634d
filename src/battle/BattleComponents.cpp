#include "battle/BattleComponents.h"

#include "battle/CGameMode.h"
#include "battle/CPlainBoss.h"
#include "battle/CUnitMonster.h"
#include "battle/CUnitPlayer.h"
#include "battle/PresentationComponents.h"
#include "engine/resources/ComponentRegistry.h"

namespace gs {

void RegisterBattleComponents() {
    ComponentRegistry::Register<CGameMode>("CGameMode");
    ComponentRegistry::Register<CUnitPlayer>("CUnitPlayer");
    ComponentRegistry::Register<CUnitMonster>("CUnitMonster");
    ComponentRegistry::Register<CPlainBoss>("CPlainBoss");
    RegisterPresentationComponents();
}

}  // namespace gs
