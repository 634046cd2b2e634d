#pragma once
// What a fairy's reward shows and pays. Gold is paid as a share of the shop's gold purchase (a
// tenth of it per unit of quantity), gems as a whole number, and a booster reward adds running
// time to the experience or speed booster; a booster's quantity is shown as twice as many minutes.
#include <string>
#include <string_view>

#include "battle/FairyRewardSink.h"
#include "engine/util/Decimal.h"

namespace gs {

struct FairyRewardOffer {
    std::string_view icon;  // sprite name
    Decimal quantity;       // what is paid: gold, gems or (for boosters) the quantity as given
    std::string shown;      // the amount as the pop-up shows it
};

FairyRewardOffer MakeFairyRewardOffer(ViewADReward type, const Decimal& qnty);

// Seconds of booster time a reward adds.
struct FairyBoosterSeconds {
    float speed;
    float exp;
};
inline constexpr FairyBoosterSeconds kViewADBoosterSeconds{120, 120};
inline constexpr FairyBoosterSeconds kAutoADBoosterSeconds{240, 120};

// Pays `quantity` of the kind (gold, gems as a whole number, or the booster seconds) and saves.
void GrantFairyReward(ViewADReward type, const Decimal& quantity, FairyBoosterSeconds boosters);

}  // namespace gs
