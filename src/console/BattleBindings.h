#pragma once

namespace gs {
// `call CGameMode.…` and `call CFloor.… FLOOR …` over the running battle, and `get
// curHeroGameObject`.
void RegisterBattleBindings();
}  // namespace gs
