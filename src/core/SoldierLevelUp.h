#pragma once
// Buying one level of one soldier type: the rule the soldier row's level-up buttons follow and
// the simulator's buyer uses too. The soldier types from row 10 on are unlocked with gems (their
// price read as a gem count); every other level, and those types once owned, costs gold.
#include <cstddef>

namespace gs::SoldierLevelUp {

inline constexpr size_t kFirstGemRow = 10;

// Whether the next level of soldier row `row` is paid with gems: a row from 10 on not yet owned.
bool PaysWithGems(size_t row);
// Whether the money of the row's currency pays the next level's price.
bool CanPay(size_t row);
// Pays the next level's price in its currency and raises the level by one; false, with nothing
// changed, when the money does not cover it or there is no such row. Derived stats and prices
// are left for CCommon::Calc.
bool Buy(size_t row);

}  // namespace gs::SoldierLevelUp
