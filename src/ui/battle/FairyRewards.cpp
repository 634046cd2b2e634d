/*
 * Prices a fairy's reward and pays it, in two separate steps. MakeFairyRewardOffer turns a raw
 * quantity into the amount to pay and its text; GrantFairyReward adds the amount it is given
 * without converting it. For gold the offer's quantity must therefore be passed on, not the raw
 * one.
 */
#include "ui/battle/FairyRewards.h"

#include "core/CCommon.h"
#include "data/CDataBase.h"

namespace gs {
namespace {

const Decimal kGoldShareDivisor = 10;

std::string BoosterMinutesText(const Decimal& qnty) {
    return Decimal::SaturatingMul(qnty, 2).ToString() + " " + CDataBase::GetText("timeminute");
}

}  // namespace

FairyRewardOffer MakeFairyRewardOffer(ViewADReward type, const Decimal& qnty) {
    switch (type) {
        case ViewADReward::VAR_GOLD: {
            // If the shop purchase gives 2000 gold, a quantity of 5 pays 2000 x 0.5 = 1000.
            const Decimal gold =
                Decimal::SaturatingMul(CCommon::GetGoldBuyValue(), qnty / kGoldShareDivisor);
            return {"shopIcon_buyGold", gold, CCommon::NumberToString(gold)};
        }
        case ViewADReward::VAR_GEM:
            return {"shopIcon_iap1", qnty, qnty.ToString()};
        case ViewADReward::VAR_EXP:
            return {"shopIcon_expBooster", qnty, BoosterMinutesText(qnty)};
        // Speed shares the return after the switch, which also covers values outside the enum.
        case ViewADReward::VAR_SPEED:
            break;
    }
    return {"shopIcon_timeBooster", qnty, BoosterMinutesText(qnty)};
}

void GrantFairyReward(ViewADReward type, const Decimal& quantity, FairyBoosterSeconds boosters) {
    switch (type) {
        case ViewADReward::VAR_GOLD:
            CCommon::curGold = Decimal::SaturatingAdd(CCommon::curGold, quantity);
            break;
        case ViewADReward::VAR_GEM:
            CCommon::curGem += quantity.ToInt32();
            break;
        case ViewADReward::VAR_SPEED:
            // Booster kinds ignore `quantity`; the seconds are added to the time still running.
            CCommon::boostSpeedTime += boosters.speed;
            break;
        case ViewADReward::VAR_EXP:
            CCommon::boostExpTime += boosters.exp;
            break;
    }
    CCommon::Save();
}

}  // namespace gs
