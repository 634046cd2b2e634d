/*
 * Plays one shopping round by fixed priorities: a gem unlock, then a seal, then gold levels one at
 * a time. Spend drives the other methods, which read and change the progress held in CCommon and
 * the running battle in CGameMode. Calc runs after each level or unlock, so the next choice
 * compares fresh prices.
 */
#include "battle/SimAutoBuyer.h"

#include <fmt/format.h>

#include "battle/CGameMode.h"
#include "battle/SealRules.h"
#include "core/CCommon.h"
#include "core/SoldierLevelUp.h"

namespace gs {
namespace {

// A seal worth at most this many of the cheapest next levels is saved for: by then soldier levels
// have grown dear, and starting twenty floors higher helps the climb more than a few levels do.
const Decimal kSealWorthInLevels = 10;

}  // namespace

bool SimAutoBuyer::PaysWithGold(size_t row) {
    return row < CCommon::unit.size() && !SoldierLevelUp::PaysWithGems(row);
}

std::optional<size_t> SimAutoBuyer::CheapestLevel(bool affordableOnly) {
    std::optional<size_t> cheapest;
    for (size_t row = 0; row < CCommon::unit.size(); ++row) {
        const Decimal& price = CCommon::unit[row].price;
        if (!PaysWithGold(row) || (affordableOnly && !CCommon::CanAfford(price))) continue;
        // The strict comparison keeps the lower row on a tie: prices 30, 20 and 20 give row 1.
        if (!cheapest || price < CCommon::unit[*cheapest].price) cheapest = row;
    }
    return cheapest;
}

std::optional<size_t> SimAutoBuyer::CheapestAffordableLevel() { return CheapestLevel(true); }

bool SimAutoBuyer::BuyLevel(size_t row) {
    if (!PaysWithGold(row) || !SoldierLevelUp::Buy(row)) return false;
    CCommon::Calc();
    return true;
}

Decimal SimAutoBuyer::SealPrice() {
    // Needs a running battle; SavesForSeal and BuySeal call it only after SealOffered has found
    // one.
    return gs::SealPrice(*CGameMode::instance, CGameMode::SealedFloor(), CCommon::difficulty);
}

bool SimAutoBuyer::SealOffered() {
    if (CGameMode::instance == nullptr || !CCommon::curTowerData) return false;
    if (!SealableTower(CCommon::curTowerIdx)) return false;
    return gs::SealOffered(CGameMode::ReachedFloor(), CGameMode::SealedFloor(),
                           CGameMode::TopFloor());
}

bool SimAutoBuyer::SavesForSeal() {
    if (!SealOffered()) return false;
    const std::optional<size_t> cheapest = CheapestLevel(false);
    // With the cheapest level at 300, an offered seal costing up to 3000 holds the gold back.
    return !cheapest || SealPrice() <= Decimal::SaturatingMul(CCommon::unit[*cheapest].price,
                                                              kSealWorthInLevels);
}

bool SimAutoBuyer::BuySeal() {
    if (!SealOffered()) return false;
    return PaySeal(*CGameMode::instance, SealPrice());
}

std::string SimAutoBuyer::LevelsText() {
    std::string text;
    for (size_t row = 0; row < CCommon::unit.size(); ++row) {
        const Decimal& level = CCommon::unit[row].level;
        if (level > Decimal::Zero) text += fmt::format(" {}:{}", row, level.ToString());
    }
    return text;
}

std::optional<size_t> SimAutoBuyer::NextGemRow() {
    for (size_t row = SoldierLevelUp::kFirstGemRow; row < CCommon::unit.size(); ++row) {
        if (SoldierLevelUp::PaysWithGems(row)) return row;
    }
    return std::nullopt;
}

bool SimAutoBuyer::UnlockGemRow() {
    const std::optional<size_t> row = NextGemRow();
    if (!row || !SoldierLevelUp::Buy(*row)) return false;
    CCommon::Calc();
    return true;
}

SimPurchases SimAutoBuyer::Spend() {
    SimPurchases bought;
    if (UnlockGemRow()) ++bought.unlocks;
    if (BuySeal()) {
        // A bought seal does not end the round: the gold left over still goes to levels, even if a
        // further seal is already on offer.
        ++bought.seals;
    } else if (SavesForSeal()) {
        return bought;
    }
    while (const std::optional<size_t> row = CheapestAffordableLevel()) {
        // A refusal changes neither gold nor prices, so without this break the same row would be
        // picked forever.
        if (!BuyLevel(*row)) break;
        ++bought.levels;
    }
    if (bought.levels > 0 || bought.unlocks > 0) CCommon::Save();
    return bought;
}

}  // namespace gs
