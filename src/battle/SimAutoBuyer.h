#pragma once
// The simulator's player at the shop: once a simulated second it spends the gold the way an
// attentive idle player does. It seals twenty floors when the seal is offered and the gold pays
// for it, and saves for an offered seal once it costs no more than ten of the cheapest next
// levels; otherwise it buys the cheapest next soldier level (or type unlock) that the gold pays
// for, again and again until none is affordable. Gems unlock the next soldier type of the gem
// rows as soon as they pay for it (the strongest soldiers, as an attentive player buys them
// first); beyond that they go only to the automatic seal's share of a seal while that setting is
// on (a seal is bought as the seal pop-up buys it).
#include <cstddef>
#include <optional>
#include <string>

#include "engine/util/Decimal.h"

namespace gs {

// What one round of spending bought.
struct SimPurchases {
    int levels = 0;   // soldier levels, unlocks included
    int seals = 0;    // seals of twenty floors
    int unlocks = 0;  // soldier types unlocked with gems

    bool Any() const { return levels > 0 || seals > 0 || unlocks > 0; }
};

class SimAutoBuyer {
  public:
    SimAutoBuyer() = delete;

    // One round: the next gem soldier type when the gems pay for it; the seal when it is offered
    // and affordable; nothing more while saving for it; otherwise soldier levels, cheapest first,
    // until the gold pays for none. Saves progress once when a level or type was bought (a seal
    // saves by itself).
    static SimPurchases Spend();

    // Whether the next level of soldier row `row` is paid with gold: every row except the gem
    // rows (10 and above) that are not yet owned.
    static bool PaysWithGold(size_t row);
    // The soldier row whose next level the gold pays for and costs least (the lowest row among
    // equal prices); none when the gold pays for no level.
    static std::optional<size_t> CheapestAffordableLevel();
    // Buys the next level of `row` as its level-up button does: takes the price from the gold,
    // raises the level and derives the stats and prices again. Refused (false, nothing changed)
    // for a gem row, an unaffordable price or a price held at the largest number.
    static bool BuyLevel(size_t row);

    // The gold price of sealing the twenty floors above the sealed ones in the current battle.
    static Decimal SealPrice();
    // Whether the battle offers a seal: the reached floor is 21 or more above the sealed ones,
    // the seal would not end on the floor below the boss, and the tower is one of 0-6.
    static bool SealOffered();
    // Pays the seal and seals when it is offered and affordable; false (nothing changed) otherwise.
    static bool BuySeal();
    // Whether the gold is kept for an offered seal: it costs at most ten of the cheapest next
    // levels (affordable or not), or no level is for sale at all.
    static bool SavesForSeal();

    // The first soldier row still to be unlocked with gems; none when every gem row is owned.
    static std::optional<size_t> NextGemRow();
    // Unlocks that row when the gems pay for it; false (nothing changed) otherwise.
    static bool UnlockGemRow();

    // The owned soldier types and their levels, " row:level" each, for the simulator's report.
    static std::string LevelsText();

  private:
    // The gold row with the cheapest next level, among the affordable ones or among all.
    static std::optional<size_t> CheapestLevel(bool affordableOnly);
};

}  // namespace gs
