#pragma once
// Registers the component types of spending and statues with the template loader: the boost
// manager ("CBoostManager") and the statue panel ("ShenxiangPanel"). Idempotent.
namespace gs {

void RegisterEconomyComponents();

}  // namespace gs
