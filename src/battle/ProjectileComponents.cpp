/*
 * Makes four projectile component types known to the registry under their class names;
 * RegisterUnitComponents calls this so that they come along with the unit types.
 */
#include "battle/ProjectileComponents.h"

#include "battle/CBullet.h"
#include "battle/CGuideBullet.h"
#include "battle/CLifeDrain.h"
#include "battle/CSnowBullet.h"
#include "engine/resources/ComponentRegistry.h"

namespace gs {

void RegisterProjectileComponents() {
    ComponentRegistry::Register<CBullet>("CBullet");
    ComponentRegistry::Register<CGuideBullet>("CGuideBullet");
    ComponentRegistry::Register<CSnowBullet>("CSnowBullet");
    ComponentRegistry::Register<CLifeDrain>("CLifeDrain");
}

}  // namespace gs
