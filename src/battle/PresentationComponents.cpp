/*
 * Ties the names that templates use to the C++ component types of the battle's presentation, with
 * one registry call per type. Each string is the class's own name.
 */
#include "battle/PresentationComponents.h"

#include "battle/CCoinDrop.h"
#include "battle/CContainerUtil.h"
#include "battle/CDamageNumber.h"
#include "battle/CDamageNumberManager.h"
#include "battle/CEffectManager.h"
#include "battle/CInactiveTimer.h"
#include "battle/CItemManager.h"
#include "battle/CMoveAtoB.h"
#include "battle/CObjectPool.h"
#include "battle/CSoundManager.h"
#include "battle/Fairy.h"
#include "engine/resources/ComponentRegistry.h"

namespace gs {

void RegisterPresentationComponents() {
    // The string is the key that templates use, not the C++ name: renaming a class here leaves
    // templates working as long as its string stays the same.
    ComponentRegistry::Register<CObjectPool>("CObjectPool");
    ComponentRegistry::Register<CEffectManager>("CEffectManager");
    ComponentRegistry::Register<CSoundManager>("CSoundManager");
    ComponentRegistry::Register<CDamageNumberManager>("CDamageNumberManager");
    ComponentRegistry::Register<CDamageNumber>("CDamageNumber");
    ComponentRegistry::Register<CContainerUtil>("CContainerUtil");
    ComponentRegistry::Register<CInactiveTimer>("CInactiveTimer");
    ComponentRegistry::Register<CMoveAtoB>("CMoveAtoB");
    ComponentRegistry::Register<CItemManager>("CItemManager");
    ComponentRegistry::Register<CCoinDrop>("CCoinDrop");
    ComponentRegistry::Register<Fairy>("Fairy");
}

}  // namespace gs
