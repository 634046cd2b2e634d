#include "ui/battle/BattleScreens.h"

#include "engine/resources/ComponentRegistry.h"
#include "ui/battle/CGamePopManager.h"
#include "ui/battle/CGameUI.h"
#include "ui/battle/CGaugeBase.h"
#include "ui/battle/CHudCoinFlight.h"
#include "ui/battle/CToolTip.h"

namespace gs {

void RegisterBattleScreens() {
    ComponentRegistry::Register<CGameUI>("CGameUI");
    ComponentRegistry::Register<CGamePopManager>("CGamePopManager");
    ComponentRegistry::Register<CGaugeBase>("CGaugeBase");
    ComponentRegistry::Register<CToolTip>("CToolTip");
    ComponentRegistry::Register<CHudCoinFlight>("CHudCoinFlight");
}

}  // namespace gs
