/*
 * Ties each battle component class to the text key under which ComponentRegistry finds it. The
 * long include list serves this one function, because Register is a template that is given each
 * class as its type argument. Rows that other screens create, such as CBossTowerListItem, are
 * entered here just like the screens themselves.
 */
#include "ui/battle/BattleScreens.h"

#include "engine/resources/ComponentRegistry.h"
#include "ui/battle/CArtifactItem.h"
#include "ui/battle/CBossTowerListItem.h"
#include "ui/battle/CBossTowerListPop.h"
#include "ui/battle/CBossTowerResetPop.h"
#include "ui/battle/CEftGetArtifact.h"
#include "ui/battle/CGameHeroInfo.h"
#include "ui/battle/CGameHeroSkill.h"
#include "ui/battle/CGamePopManager.h"
#include "ui/battle/CGameUI.h"
#include "ui/battle/CGaugeBase.h"
#include "ui/battle/CHudCoinFlight.h"
#include "ui/battle/CKeyShortcut.h"
#include "ui/battle/CPlaceHeroHint.h"
#include "ui/battle/CResultUI.h"
#include "ui/battle/CShopItem.h"
#include "ui/battle/CShopPop.h"
#include "ui/battle/CSoldierListItem.h"
#include "ui/battle/CToolTip.h"
#include "ui/battle/CUseSkillBtn.h"

namespace gs {

// A new battle component needs both its include above and a line here. The string is the key that
// layouts use, so renaming a class must leave its string alone unless the layouts change with it.
// The lines do not depend on each other here, so their order carries no meaning.
void RegisterBattleScreens() {
    ComponentRegistry::Register<CGameUI>("CGameUI");
    ComponentRegistry::Register<CGamePopManager>("CGamePopManager");
    ComponentRegistry::Register<CGaugeBase>("CGaugeBase");
    ComponentRegistry::Register<CToolTip>("CToolTip");
    ComponentRegistry::Register<CKeyShortcut>("CKeyShortcut");
    ComponentRegistry::Register<CHudCoinFlight>("CHudCoinFlight");
    ComponentRegistry::Register<CPlaceHeroHint>("CPlaceHeroHint");
    ComponentRegistry::Register<CSoldierListItem>("CSoldierListItem");
    ComponentRegistry::Register<CArtifactItem>("CArtifactItem");
    ComponentRegistry::Register<CEftGetArtifact>("CEftGetArtifact");
    ComponentRegistry::Register<CGameHeroInfo>("CGameHeroInfo");
    ComponentRegistry::Register<CGameHeroSkill>("CGameHeroSkill");
    ComponentRegistry::Register<CUseSkillBtn>("CUseSkillBtn");
    ComponentRegistry::Register<CResultUI>("CResultUI");
    ComponentRegistry::Register<CShopItem>("CShopItem");
    ComponentRegistry::Register<CShopPop>("CShopPop");
    ComponentRegistry::Register<CBossTowerListPop>("CBossTowerListPop");
    ComponentRegistry::Register<CBossTowerListItem>("CBossTowerListItem");
    ComponentRegistry::Register<CBossTowerResetPop>("CBossTowerResetPop");
}

}  // namespace gs
