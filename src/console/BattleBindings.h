#pragma once

namespace gs {
// `call CGameMode.…` and `call CFloor.… FLOOR …` over the running battle.
void RegisterBattleBindings();
}  // namespace gs
