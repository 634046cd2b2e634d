#pragma once
// Console bindings of the lobby's game service and screens: `get`/`set` "CGameCenter.<field>"
// (connected, curMaxFloor, maxFloor, maxScore), "CInfinityTowerLobbyUI.lbTimeSpan",
// "CReportPop.medalQnty" and "CReportPop.categoryMedalQnty[i]", and `call` for their operations
// ("CGameCenter.UnlockAchievement seal", "CInfinityTowerLobbyUI.OnGameStartBtn",
// "CReportPop.OnOkBtn", ...).
namespace gs {

void RegisterLobbyBindings();

}  // namespace gs
