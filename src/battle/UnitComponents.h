#pragma once
// Registers the unit component types with the template loader, so unit templates can name
// them ("CUnitPlayer", "CUnitMonster"). Idempotent.
namespace gs {

void RegisterUnitComponents();

}  // namespace gs
