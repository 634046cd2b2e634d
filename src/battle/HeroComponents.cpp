/*
 * Ties each template name to its component class; the strings must match those the templates use,
 * letter for letter.
 */
#include "battle/HeroComponents.h"

#include "battle/CPlayerControls.h"
#include "battle/CTomb.h"
#include "battle/CUnitHero.h"
#include "engine/resources/ComponentRegistry.h"

namespace gs {

void RegisterHeroComponents() {
    ComponentRegistry::Register<CUnitHero>("CUnitHero");
    ComponentRegistry::Register<CTomb>("CTomb");
    ComponentRegistry::Register<CPlayerControls>("CPlayerControls");
}

}  // namespace gs
