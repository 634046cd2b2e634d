/*
 * Ties six boss classes and the trap class to text names spelled like the classes, through one
 * registry call each.
 */
#include "battle/BossTrapComponents.h"

#include "battle/CTrap.h"
#include "battle/CUnitBoss1.h"
#include "battle/CUnitBoss2.h"
#include "battle/CUnitBoss3.h"
#include "battle/CUnitBoss4.h"
#include "battle/CUnitBoss5.h"
#include "battle/CUnitBoss6.h"
#include "engine/resources/ComponentRegistry.h"

namespace gs {

// The strings are what templates are matched by, so renaming a class must leave its string alone
// unless the templates change too.
void RegisterBossAndTrapComponents() {
    ComponentRegistry::Register<CUnitBoss1>("CUnitBoss1");
    ComponentRegistry::Register<CUnitBoss2>("CUnitBoss2");
    ComponentRegistry::Register<CUnitBoss3>("CUnitBoss3");
    ComponentRegistry::Register<CUnitBoss4>("CUnitBoss4");
    ComponentRegistry::Register<CUnitBoss5>("CUnitBoss5");
    ComponentRegistry::Register<CUnitBoss6>("CUnitBoss6");
    ComponentRegistry::Register<CTrap>("CTrap");
}

}  // namespace gs
