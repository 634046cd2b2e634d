#pragma once
// Registers every component type of the battle under the names templates use ("CGameMode",
// "CUnitMonster", "CCoinDrop", ...), the presentation services' included. Call it once before the
// game scene or any battle template is loaded (idempotent).
namespace gs {

void RegisterBattleComponents();

}  // namespace gs
