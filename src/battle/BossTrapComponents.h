#pragma once
// Registers the boss and trap component types with the template loader, so boss and trap
// templates can name them ("CUnitBoss1" ... "CUnitBoss6", "CTrap"). Idempotent.
namespace gs {

void RegisterBossAndTrapComponents();

}  // namespace gs
