#pragma once
// Console bindings of the battle's pop-up manager: `get`/`set` paths "CGamePopManager.<field>"
// (prices, the hero index, the fairy rewards' kinds and quantities, the open flags) and `call`
// for its operations without arguments ("CGamePopManager.OnSealBtn", ".OnPopReviveBtn", ...).
namespace gs {

void RegisterPopBindings();

}  // namespace gs
