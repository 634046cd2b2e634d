// The battle mode's hero operations, as the hero panel and the hero itself call them.
#include "battle/CGameMode.h"
#include "battle/HeroPlacement.h"

namespace gs {

void CGameMode::SetHero(int floor, Vec2 point) { HeroPlacement::SetHero(*context_, floor, point); }

void CGameMode::ChangeHero() { HeroPlacement::ChangeHero(*context_); }

}  // namespace gs
