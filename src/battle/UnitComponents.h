#pragma once
// Registers the unit component types with the template loader, so unit templates can name
// them ("CUnitPlayer", "CUnitMonster"), together with the projectile types their templates refer
// to. Idempotent.
namespace gs {

void RegisterUnitComponents();

}  // namespace gs
