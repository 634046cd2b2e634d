#include "battle/BattleComponents.h"

#include "battle/CGameMode.h"
#include "battle/CPlainBoss.h"
#include "battle/PresentationComponents.h"
#include "battle/UnitComponents.h"
#include "engine/resources/ComponentRegistry.h"

namespace gs {

void RegisterBattleComponents() {
    ComponentRegistry::Register<CGameMode>("CGameMode");
    ComponentRegistry::Register<CPlainBoss>("CPlainBoss");
    RegisterUnitComponents();
    RegisterPresentationComponents();
}

}  // namespace gs
