/*
 * Pairs the lobby's component classes with the names that templates and layouts use for them, then
 * installs the game centre. Each name is a plain string spelled like its class, so the compiler
 * does not notice when the two drift apart. A new lobby component needs both its include above and
 * a line in the list.
 */
#include "ui/lobby/LobbyScreens.h"

#include "engine/resources/ComponentRegistry.h"
#include "ui/lobby/CAlignManager.h"
#include "ui/lobby/CCloud.h"
#include "ui/lobby/CGameCenter.h"
#include "ui/lobby/CGameServicePop.h"
#include "ui/lobby/CGetMedalListItem.h"
#include "ui/lobby/CInfinityTowerLobbyUI.h"
#include "ui/lobby/CIntroEvent.h"
#include "ui/lobby/CIntroUI.h"
#include "ui/lobby/CLoadingUI.h"
#include "ui/lobby/CMinimapLanguage.h"
#include "ui/lobby/CMinimapUI.h"
#include "ui/lobby/COptionSaveRows.h"
#include "ui/lobby/CProgressUnreadablePop.h"
#include "ui/lobby/CReport.h"
#include "ui/lobby/CReportPop.h"
#include "ui/lobby/CSkyManager.h"
#include "ui/lobby/CStartGiftPop.h"
#include "ui/lobby/CTitleUI.h"

namespace gs {

void RegisterLobbyScreens() {
    ComponentRegistry::Register<CTitleUI>("CTitleUI");
    ComponentRegistry::Register<CStartGiftPop>("CStartGiftPop");
    ComponentRegistry::Register<CProgressUnreadablePop>("CProgressUnreadablePop");
    ComponentRegistry::Register<CIntroUI>("CIntroUI");
    ComponentRegistry::Register<CIntroEvent>("CIntroEvent");
    ComponentRegistry::Register<CLoadingUI>("CLoadingUI");
    ComponentRegistry::Register<CMinimapUI>("CMinimapUI");
    ComponentRegistry::Register<CMinimapLanguage>("CMinimapLanguage");
    ComponentRegistry::Register<COptionSaveRows>("COptionSaveRows");
    ComponentRegistry::Register<CReportPop>("CReportPop");
    ComponentRegistry::Register<CReport>("CReport");
    ComponentRegistry::Register<CGetMedalListItem>("CGetMedalListItem");
    ComponentRegistry::Register<CInfinityTowerLobbyUI>("CInfinityTowerLobbyUI");
    ComponentRegistry::Register<CGameServicePop>("CGameServicePop");
    ComponentRegistry::Register<CSkyManager>("CSkyManager");
    ComponentRegistry::Register<CCloud>("CCloud");
    ComponentRegistry::Register<CAlignManager>("CAlignManager");
    // CBGTower has no include of its own name; its declaration arrives through one of the headers
    // above, so dropping an include that seems unused can break this line.
    ComponentRegistry::Register<CBGTower>("CBGTower");
    // CGameCenter is set up by its own static call and gets no name in the registry here.
    CGameCenter::Install();
}

}  // namespace gs
