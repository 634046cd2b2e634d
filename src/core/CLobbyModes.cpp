/*
 * Each mode's Init swaps in its screen through the UI manager, which must be awake by then.
 */
#include "core/CLobbyModes.h"

#include "core/CCommon.h"
#include "core/CUiManager.h"

namespace gs {

void CTitleMode::Init() { CUiManager::instance->SetUI(CCommon::isFirstRun ? UM_INTRO : UM_TITLE); }

void CMinimapMode::Init() { CUiManager::instance->SetUI(UM_MINIMAP); }

void CInfinityTowerMode::Init() { CUiManager::instance->SetUI(UM_LOBBY); }

}  // namespace gs
