#pragma once
// Console bindings of the lobby: the game service's figures and calls (`get CGameCenter.maxFloor`,
// `call CGameCenter.UnlockAchievement seal`, `.SummitScore N`, `.Init`, `.IsOnline`,
// `.ShowLeaderboard`, `.ShowAchievement`), the lobby's and report pop's run-time values
// (`CInfinityTowerLobbyUI.lbTimeSpan`, `CReportPop.medalQnty`, `CReportPop.categoryMedalQnty[i]`)
// and the operations of CInfinityTowerLobbyUI, CReportPop, CReport and the map's report buttons
// through the component forms (`call CReportPop.OnOkBtn`).
namespace gs {

void RegisterLobbyBindings();

}  // namespace gs
