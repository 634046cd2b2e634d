#include "ui/lobby/LobbyScreens.h"

#include "engine/resources/ComponentRegistry.h"
#include "ui/lobby/CIntroEvent.h"
#include "ui/lobby/CIntroUI.h"
#include "ui/lobby/CLoadingUI.h"
#include "ui/lobby/CMinimapLanguage.h"
#include "ui/lobby/CMinimapUI.h"
#include "ui/lobby/CProgressUnreadablePop.h"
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
}

}  // namespace gs
