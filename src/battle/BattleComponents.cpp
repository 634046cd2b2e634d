/*
 * Fills ComponentRegistry with the battle's component types: CGameMode directly, the others
 * through one function each for units, heroes, bosses with traps, and presentation.
 */
#include "battle/BattleComponents.h"

#include "battle/BossTrapComponents.h"
#include "battle/CGameMode.h"
#include "battle/HeroComponents.h"
#include "battle/PresentationComponents.h"
#include "battle/UnitComponents.h"
#include "engine/resources/ComponentRegistry.h"

namespace gs {

void RegisterBattleComponents() {
    ComponentRegistry::Register<CGameMode>("CGameMode");
    RegisterUnitComponents();
    RegisterHeroComponents();
    RegisterBossAndTrapComponents();
    RegisterPresentationComponents();
}

}  // namespace gs
