/*
 * Ties the template names "CBoostManager" and "ShenxiangPanel" to the C++ types that the template
 * loader creates for them.
 */
#include "core/EconomyComponents.h"

#include "core/CBoostManager.h"
#include "core/ShenxiangPanel.h"
#include "engine/resources/ComponentRegistry.h"

namespace gs {

void RegisterEconomyComponents() {
    ComponentRegistry::Register<CBoostManager>("CBoostManager");
    ComponentRegistry::Register<ShenxiangPanel>("ShenxiangPanel");
}

}  // namespace gs
