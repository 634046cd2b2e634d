/*
 * Prices and buys soldier levels directly on CCommon's units, gems and gold.
 */
#include "core/SoldierLevelUp.h"

#include "core/CCommon.h"

namespace gs::SoldierLevelUp {

bool PaysWithGems(size_t row) {
    return row >= kFirstGemRow && row < CCommon::unit.size() &&
           CCommon::unit[row].level.Sign() <= 0;
}

bool CanPay(size_t row) {
    if (row >= CCommon::unit.size()) return false;
    const Decimal& price = CCommon::unit[row].price;
    // A saturated price no longer tells the real amount, so it is refused.
    if (PaysWithGems(row)) return !price.IsSaturated() && price <= Decimal(CCommon::curGem);
    return CCommon::CanAfford(price);
}

bool Buy(size_t row) {
    if (!CanPay(row)) return false;
    CPlayerUnit& soldier = CCommon::unit[row];
    // Decided before the level rises, because owning the soldier switches its currency to gold.
    if (PaysWithGems(row)) {
        CCommon::curGem -= soldier.price.ToInt32();
    } else {
        CCommon::curGold -= soldier.price;
    }
    soldier.level = Decimal::SaturatingAdd(soldier.level, 1);
    return true;
}

}  // namespace gs::SoldierLevelUp
