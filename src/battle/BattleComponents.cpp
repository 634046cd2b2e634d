#include "battle/BattleComponents.h"

#include "battle/BossTrapComponents.h"
#include "battle/CGameMode.h"
#include "battle/PresentationComponents.h"
#include "battle/UnitComponents.h"
#include "engine/resources/ComponentRegistry.h"

namespace gs {

void RegisterBattleComponents() {
    ComponentRegistry::Register<CGameMode>("CGameMode");
    RegisterUnitComponents();
    RegisterBossAndTrapComponents();
    RegisterPresentationComponents();
}

}  // namespace gs
