#pragma once
// Console bindings of the progress state and the data tables: `get`/`set` paths for every field
// of CCommon ("curGold", "unit[3].price", "hero[2].skillLevel[1]", "maxFloor[1][0]") and of the
// tables ("db.tower[0].maxFloor", "db.skill[5].effectCode"), and `call` for the operations of
// CCommon, CPlayerUnit, CPlayerHero, AES, TickTime and the CDataBase lookups.
namespace gs {

void RegisterProgressBindings();

}  // namespace gs
