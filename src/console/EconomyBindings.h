#pragma once
// Console bindings of spending, boosts, reborn, greater artifacts and statues: `call` for the
// CCommon purchases, SpeedChange, UseSkill, Reborn_GetMedal and Reborn ("call BuyTimeBoost 2",
// "call CCommon.Reborn"), for BetterArtifacts and BetterPre, and for the statue panel in the
// scene ("call ShenxiangPanel.GongFeng 100"); `get` paths for that panel's fields
// ("ShenxiangPanel.zhufuzhi", "ShenxiangPanel.shenxiangAddTextList[2]").
namespace gs {

void RegisterEconomyBindings();

}  // namespace gs
