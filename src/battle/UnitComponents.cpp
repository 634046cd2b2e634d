/*
 * Enters three unit component types and then the projectile types into the registry, so one call
 * prepares unit templates and the projectile templates they name.
 */
#include "battle/UnitComponents.h"

#include "battle/CUnitBase.h"
#include "battle/CUnitMonster.h"
#include "battle/CUnitPlayer.h"
#include "battle/ProjectileComponents.h"
#include "engine/resources/ComponentRegistry.h"

namespace gs {

void RegisterUnitComponents() {
    ComponentRegistry::Register<CUnitBase>("CUnitBase");
    ComponentRegistry::Register<CUnitPlayer>("CUnitPlayer");
    ComponentRegistry::Register<CUnitMonster>("CUnitMonster");
    // Ranged unit templates name their projectile templates.
    RegisterProjectileComponents();
}

}  // namespace gs
