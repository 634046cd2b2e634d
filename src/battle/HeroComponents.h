#pragma once
// Registers the hero, tomb and player-control component types with the template loader, so
// templates can name them ("CUnitHero", "CTomb", "CPlayerControls"). Idempotent.
namespace gs {

void RegisterHeroComponents();

}  // namespace gs
